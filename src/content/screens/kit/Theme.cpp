/*
 * Each function returns a changed copy, so the shared looks keep their values and calls can be
 * chained.
 */
#include "content/screens/kit/Theme.h"

namespace dusk::ui {

TextLook TextLook::Sized(float size) const {
    TextLook look = *this;
    look.style.size = size;
    return look;
}

// The values are matched by position, so they must follow the order of TextLook's members.
TextLook TextLook::Tinted(Color tint) const { return {style, tint, outline, shadow}; }

TextLook TextLook::Left() const {
    TextLook look = *this;
    look.style.align = Align::Start;
    return look;
}

TextLook TextLook::Right() const {
    TextLook look = *this;
    look.style.align = Align::End;
    return look;
}

TextLook TextLook::Top() const {
    TextLook look = *this;
    look.style.verticalAlign = Align::Start;
    return look;
}

TextLook TextLook::Outlined(float width) const { return {style, color, width, shadow}; }

}  // namespace dusk::ui
