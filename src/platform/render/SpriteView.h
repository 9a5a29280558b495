#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/render/Image.h"
#include "platform/scene/Listed.h"

namespace dusk {

enum class SpriteBlend {
    Additive,  // light: fire, sparks, glows
    Plain,     // covers what is behind it, in its own colour
    Lit,       // the same, but as bright as its surroundings: smoke, dust
};

// One unlit rectangle, seen from both sides, centred on its object and scaled with it.
class SpriteView : public Listed<SpriteView> {
public:
    ImagePtr sprite;  // none is a soft round glow
    Vec2 size{1};
    Color color{1, 1, 1, 1};
    SpriteBlend blend = SpriteBlend::Additive;
    bool facesCamera = true;  // otherwise it lies in its object's xy plane
};

// A glowing ribbon between two points of the world, drawn while the component is enabled. Below a FirstPerson object,
// its start appears where that point of the gun does.
class LineView : public Listed<LineView> {
public:
    std::array<Vec3, 2> points{};
    float startWidth = 0.03f;
    float endWidth = 0.03f;
    ImagePtr sprite;  // its x runs from the start to the end; none is a soft streak
    Color color{1, 1, 1, 1};
};

}  // namespace dusk
