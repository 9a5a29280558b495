#pragma once

#include <optional>
#include <vector>

#include "platform/render/gl/Gl.h"

namespace dusk::gl {

struct Lamp {
    // The share of its light that reaches a point, by the distance over the ground.
    float Falloff(Vec2 place) const;
    bool operator==(const Lamp&) const = default;

    Vec3 position;
    Vec3 light;  // linear
    float range;
    bool isFire;
};

// The fixed lamps' light, seen from above. One picture holds the light that reaches each place, and another where it
// comes from on average; so a pixel is shaded by two look-ups, with a true direction, however many lamps there are.
class LampMap {
public:
    // Bakes again if the lamps have changed.
    void Update(const std::vector<Lamp>& lamps);
    void Bind() const;

    Vec3 LightAt(Vec3 point) const;
    // From the world's xz to the pictures: scale in xy, offset in zw.
    Vec4 mapping() const { return mapping_; }

private:
    void Bake();

    std::vector<Lamp> lamps_;
    Vec4 mapping_{0};
    std::optional<Picture> light_;
    std::optional<Picture> origin_;
};

}  // namespace dusk::gl
