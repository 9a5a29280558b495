#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Listed.h"

namespace dusk {

// A point light. It casts no shadows, so keep its range short of what it should not reach.
class Light : public Listed<Light> {
public:
    enum class Kind {
        Flash,  // may move and change; the six that matter most to a frame are drawn
        Lamp,   // fixed, and baked into a map, so that any number cost the same; shines downwards from up to 16 m
        Fire,   // a lamp that shines upwards too, and flickers
    };

    Kind kind = Kind::Flash;
    Color color{1, 0.78f, 0.5f, 1};
    float intensity = 2;  // at its brightest spot; 1 shows a surface in its own colour
    float range = 10;     // metres; the radius of its pool (at most 16)
    float halo = 0;       // diameter in metres of the glow round it
    float beam = 0;       // opacity, 0 to 1, of a cone of lit mist from it down to y = 0
};

}  // namespace dusk
