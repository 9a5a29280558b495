#pragma once

#include <string_view>

namespace dusk {

// The desktop's controls by what they are for. A name that is not bound is an error.
class Bindings {
public:
    // "Fire1" and "Fire2" are the mouse buttons, and "Jump" is Space.
    static bool IsHeld(std::string_view button);
    // -1, 0 or 1. "Horizontal" and "Vertical" are W, A, S, D and the arrows.
    static float Axis(std::string_view axis);
};

}  // namespace dusk
