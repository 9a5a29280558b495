#pragma once

#include "platform/ui/Control.h"

namespace dusk {

// Moves its content by drag, fling and wheel. The content is anchored and pivoted at its top left, in a parent with a
// ClipArea. A drag that begins on a button in it scrolls, and the button does not click.
class ScrollView : public Control {
public:
    Ref<Widget> content;
    bool vertical = false;
    Ref<Widget> thumb;  // optional: spans the part of its parent that stands for what is in view

    // Canvas units from the start of the content.
    float offset() const { return vertical ? content->position.y : -content->position.x; }
    void ScrollTo(float wanted);
    // Scrolls the least that shows the whole of something in the content.
    void Reveal(const Widget& target);
    // Brings it as near to the middle of the view as the content allows.
    void Centre(const Widget& target);

    void Frame() override;
    void Arrange(Vec2 size) override;

    // For the pointer routing. Movements are pixels.
    float Along(Vec2 movement) const { return vertical ? movement.y : -movement.x; }
    void DragBy(Vec2 movement);
    void Halt() { velocity_ = 0; }
    void Wheel(float notches);
    bool CanScroll() const;

private:
    int axis() const { return vertical ? 1 : 0; }
    Placement Viewport() const { return Widget::PlacementOf(*content->object().parent()); }
    void SetOffset(float wanted, float viewLength);

    float velocity_ = 0;  // canvas units a second
};

}  // namespace dusk
