/*
 * Scrolls by moving the content's position along one axis; the offset is read back from that
 * position and not stored apart. Dragging, the wheel, Reveal, Centre and the fling go through
 * ScrollTo to SetOffset, which keeps the offset within the content. DragBy builds up a speed, and
 * Frame spends it once the view is no longer held. Arrange limits the offset again for the new
 * size and then places the thumb.
 */
#include "platform/ui/ScrollView.h"

namespace dusk {
namespace {

constexpr float kFriction = 4;         // the share of its speed that a fling loses, a second
constexpr float kSlowestFling = 12;    // canvas units a second
constexpr float kSpeedSmoothing = 20;  // how quickly the fling's speed follows the finger's, a second
constexpr float kWheelStep = 90;       // canvas units a notch
constexpr float kRevealMargin = 12;

}  // namespace

void ScrollView::SetOffset(float wanted, float viewLength) {
    const float limited = std::clamp(wanted, 0.0f, std::max(0.0f, content->size[axis()] - viewLength));
    // Meeting either end stops the fling. Content of 1000 in a view of 400 allows offsets from 0
    // to 600.
    if (limited != wanted) Halt();
    content->position[axis()] = vertical ? limited : -limited;
}

void ScrollView::ScrollTo(float wanted) { SetOffset(wanted, Viewport().size[axis()]); }

bool ScrollView::CanScroll() const { return content->size[axis()] > Viewport().size[axis()]; }

void ScrollView::Reveal(const Widget& target) {
    const Placement view = Viewport();
    const Rect rect = target.ScreenRect();
    const float low = view.ToLocal(rect.min())[axis()] - kRevealMargin;
    const float high = view.ToLocal(rect.max())[axis()] + kRevealMargin;
    // When the target sticks out on both sides, the low side wins. In a view of 400, a target from
    // 380 to 450 reaches 462 with its margin, so 62 is outside.
    const float outside = low < 0 ? low : std::max(0.0f, high - view.size[axis()]);
    Halt();
    // Local y runs up while a vertical offset counts down from the top, hence the change of sign.
    ScrollTo(offset() + (vertical ? -outside : outside));
}

void ScrollView::Centre(const Widget& target) {
    const Placement view = Viewport();
    const float away = (view.ToLocal(target.ScreenRect().center()) - view.size / 2.0f)[axis()];
    Halt();
    ScrollTo(offset() + (vertical ? -away : away));
}

void ScrollView::DragBy(Vec2 movement) {
    const float step = Along(movement) / Viewport().pixelsPerUnit();
    // A frame of no length has no speed to measure and would divide by zero.
    if (Time::RealDelta() > 0)
        velocity_ = Lerp(velocity_, step / Time::RealDelta(), kSpeedSmoothing * Time::RealDelta());
    // Comes after the speed is updated, so that a drag against an end leaves no fling behind.
    ScrollTo(offset() + step);
}

void ScrollView::Wheel(float notches) {
    Halt();
    ScrollTo(offset() - notches * kWheelStep);
}

void ScrollView::Frame() {
    if (velocity_ == 0 || isHeld()) return;
    ScrollTo(offset() + velocity_ * Time::RealDelta());
    // The exponential makes the loss depend on time passed and not on the number of frames. It
    // would not reach zero by itself, so a slow fling is halted below.
    velocity_ *= std::exp(-kFriction * Time::RealDelta());
    if (std::abs(velocity_) < kSlowestFling) Halt();
}

void ScrollView::Arrange(Vec2 size) {
    const Object& viewport = *content->object().parent();
    // When the content's parent is not this object, its length is worked out from the size given
    // here.
    if (&viewport != &object()) size = viewport.Require<Widget>().PlaceIn({.size = size}).size;
    const float viewLength = size[axis()];
    SetOffset(offset(), viewLength);
    if (!thumb) return;

    // With nothing to scroll the thumb has no length.
    const float length = content->size[axis()];
    // Content of 1000, a view of 400 and an offset of 100 give 0.1 to 0.5; a vertical thumb,
    // measured from the top, is anchored from 0.5 to 0.9.
    const Vec2 span = length > viewLength ? Vec2(offset(), offset() + viewLength) / length : Vec2(0);
    thumb->anchorMin[axis()] = vertical ? 1 - span.y : span.x;
    thumb->anchorMax[axis()] = vertical ? 1 - span.x : span.y;
}

}  // namespace dusk
