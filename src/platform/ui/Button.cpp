/*
 * Picks a button's look, where disabled outranks held and held outranks hovered, and keeps a
 * toggle's mark in step with its state.
 */
#include "platform/ui/Button.h"

namespace dusk {

Control::Look Button::CurrentLook() const {
    const auto brightness = [](float level) { return Color(Vec3(level), 1); };
    if (!interactable) return {brightness(0.55f)};
    if (isHeld()) return {brightness(0.8f), pressedScale};
    return {brightness(isHovered() ? 1.18f : 1)};
}

void Toggle::Wake() {
    if (mark) mark->SetActive(isOn_);
}

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    if (mark) mark->SetActive(on);
    // Raised last, so handlers already see the new state.
    onChange(on);
}

}  // namespace dusk
