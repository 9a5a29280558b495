#pragma once

#include "platform/ui/Control.h"

namespace dusk {

// Clicks when a pointer goes down and comes up on it. All on it brightens under the mouse, sinks while pressed and
// dims while it is not interactable.
class Button : public Control {
public:
    Event<> onClick;
    float pressedScale = 0.95f;

    Look CurrentLook() const override;
    void Clicked() override { onClick(); }
};

// A box to tick.
class Toggle : public Button {
public:
    Ref<Object> mark;  // shown while it is on
    Event<bool> onChange;

    bool isOn() const { return isOn_; }
    // Raises onChange if that changes it.
    void SetOn(bool on);

    void Wake() override;
    void Clicked() override { SetOn(!isOn_); }

private:
    bool isOn_ = false;
};

}  // namespace dusk
