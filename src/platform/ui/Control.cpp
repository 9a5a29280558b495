/*
 * Turns the touches of several fingers into one hold, from the first Press to the last Release.
 */
#include "platform/ui/Control.h"

namespace dusk {

void Control::Press(int fingerId, Vec2 position) {
    fingers_.push_back(fingerId);
    if (fingers_.size() == 1) Pressed(position);
}

void Control::Release(int fingerId) {
    // A finger that was not holding it must not raise Released.
    if (std::erase(fingers_, fingerId) > 0 && fingers_.empty()) Released();
}

void Control::Disable() {
    while (isHeld()) Release(fingers_.back());
}

}  // namespace dusk
