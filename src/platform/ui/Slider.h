#pragma once

#include "platform/ui/Control.h"

namespace dusk {

// A value from 0 to a maximum, shown from left to right. Without a handle it is a bar that takes no touches.
class Slider : public Control {
public:
    // Each is placed across its own parent.
    Ref<Widget> fill;
    Ref<Widget> handle;
    bool wholeNumbers = false;
    Event<float> onChange;

    float value() const { return value_; }
    float maximum() const { return maximum_; }
    // Both keep the value in range, and raise onChange if it changes.
    void SetValue(float value);
    void SetMaximum(float maximum);

    bool TakesPointer() const override { return handle; }
    bool KeepsDrag() const override { return true; }
    void Dragged(Vec2 position) override;
    void Arrange(Vec2 size) override;

protected:
    void Pressed(Vec2 position) override { Dragged(position); }

private:
    float value_ = 0;
    float maximum_ = 1;
};

}  // namespace dusk
