#pragma once

#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace dusk {

enum class Coverage { Opaque, CutOut, Blended };

// How a surface takes light. Its colour is `color` x `colorMap` x the vertex colour, all in linear light.
struct Material {
    Vec4 color{1};
    ImagePtr colorMap{};
    Vec3 emission{0};
    ImagePtr emissionMap{};
    float roughness = 1;  // there is a highlight below 0.75
    float metallic = 0;
    Coverage coverage = Coverage::Opaque;
    float cutoff = 0.5f;  // the alpha below which a cut-out is a hole
    bool doubleSided = false;

    bool operator==(const Material&) const = default;
};

}  // namespace dusk
