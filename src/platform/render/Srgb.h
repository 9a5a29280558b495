#pragma once

#include "platform/core/Math.h"

namespace dusk {

// From a colour as it shows on the screen to linear light; the same close fit as the shaders use.
inline Vec3 ToLinear(Vec3 color) { return color * color * (0.75f + 0.25f * color); }

}  // namespace dusk
