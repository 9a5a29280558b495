#pragma once

#include <string>

#include "platform/ui/Control.h"

namespace dusk {

class Label;

// One line to type into. A touch gives it the keyboard; Return or a touch elsewhere takes that away.
class TextField : public Control {
public:
    std::string text;    // UTF-8
    int maxLength = 64;  // characters
    Ref<Label> label;
    Ref<Object> placeholder;  // shown while it is empty
    Ref<Widget> caret;        // a child of the label, anchored at its left
    Event<> onSubmit;         // Return

    static inline Ref<TextField> focused;

    void Frame() override;
    void Disable() override;
    void Arrange(Vec2 size) override;

protected:
    void Pressed(Vec2 /*position*/) override { focused = this; }

private:
    void TakeKeys();
    void Append(const std::string& typed);
    void EraseLast();
};

}  // namespace dusk
