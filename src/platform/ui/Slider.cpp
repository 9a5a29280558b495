/*
 * Holds a number from zero to a maximum, sets it from the pointer's place along the handle's
 * parent, and shows it by moving anchors.
 */
#include "platform/ui/Slider.h"

namespace dusk {

void Slider::SetValue(float value) {
    // A track of no width can give 0 / 0, which becomes 0. Rounding comes before the limit, so a
    // maximum of 2.5 can still be reached with whole numbers.
    value = std::isnan(value) ? 0 : std::clamp(wholeNumbers ? std::round(value) : value, 0.0f, maximum_);
    if (value == value_) return;
    value_ = value;
    onChange(value);
}

void Slider::SetMaximum(float maximum) {
    maximum_ = std::max(0.0f, maximum);
    SetValue(value_);
}

void Slider::Dragged(Vec2 position) {
    const Placement track = Widget::PlacementOf(*handle->object().parent());
    SetValue(track.ToLocal(position).x / track.size.x * maximum_);
}

void Slider::Arrange(Vec2 /*size*/) {
    const float share = maximum_ > 0 ? value_ / maximum_ : 0;
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

}  // namespace dusk
