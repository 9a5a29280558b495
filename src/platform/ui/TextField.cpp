/*
 * Edits a UTF-8 string from the keyboard while the shared `focused` reference names this field.
 * Frame takes the keys first and then updates the label, placeholder and caret, so they show this
 * frame's typing.
 */
#include "platform/ui/TextField.h"

#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextLayout.h"

namespace dusk {
namespace {

// Bytes of the form 10xxxxxx continue a character.
bool BeginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

void TextField::Frame() {
    if (focused == this) TakeKeys();
    label->text = text;
    if (placeholder) placeholder->SetActive(text.empty());
    if (caret) caret->object().SetActive(focused == this && glm::fract(Time::RealNow()) < 0.6f);
}

void TextField::TakeKeys() {
    Append(Input::TypedText());
    if (Input::KeyPressed(Key::Backspace)) EraseLast();
    if (Input::KeyPressed(Key::Return)) {
        // Focus is dropped before the event, so a handler may give it to a field again.
        focused = nullptr;
        onSubmit();
    }
}

void TextField::Append(const std::string& typed) {
    auto length = std::ranges::count_if(text, BeginsCharacter);
    for (const char byte : typed) {
        // The cast matters: where char is signed, the bytes of longer characters would be negative
        // and be skipped as control codes.
        if (uint8_t(byte) < ' ') continue;
        // Stops at a character's first byte, so none is left half written.
        if (BeginsCharacter(byte) && ++length > maxLength) return;
        text += byte;
    }
}

void TextField::EraseLast() {
    while (!text.empty() && !BeginsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void TextField::Disable() {
    Control::Disable();
    if (focused == this) focused = nullptr;
}

void TextField::Arrange(Vec2 size) {
    if (caret) caret->position.x = label->LayOut(label->widget().PlaceIn({.size = size}).size).end.x;
}

}  // namespace dusk
