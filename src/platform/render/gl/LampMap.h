#pragma once

#include <optional>
#include <vector>

#include "platform/render/Light.h"
#include "platform/render/gl/Gl.h"

namespace dusk::gl {

struct Lamp {
    Lamp(Light::Kind kind, Vec3 position, Color color, float intensity, float range);
    // The share of its light that reaches a place on the ground.
    float Falloff(Vec2 place) const;
    bool operator==(const Lamp&) const = default;

    Light::Kind kind;
    Vec3 position;
    Vec3 light;  // linear
    float range;
};

// The light of every point light, seen from above. One picture holds the light that reaches each place, and another
// where it comes from on average; so a pixel is shaded by two look-ups, with a true direction, however many lights
// there are. Fixed lamps are baked once, and each frame's flashes are painted over them.
class LampMap {
public:
    void Update(const std::vector<Lamp>& fixed, const std::vector<Lamp>& flashes, Vec3 eye);
    void Bind() const;

    // Of the fixed lamps.
    Vec3 LightAt(Vec3 point) const;
    // From the world's xz to the pictures: scale in xy, offset in zw.
    Vec4 mapping() const;

private:
    struct Texel {
        Vec3 light{0};
        // The rest are sums, weighted by brightness.
        float weight = 0;
        float flicker = 0;
        Vec4 origin{0};  // x and z relative to the texel; w: how far above y the light reaches
    };

    // A rectangle of texels; `end` is just outside it.
    struct Patch {
        bool empty() const { return end.x <= first.x || end.y <= first.y; }
        Patch Joined(const Patch& other) const;

        glm::ivec2 first{0};
        glm::ivec2 end{0};
    };

    void Bake(Vec3 eye);
    Patch PatchOf(const Lamp& lamp) const;
    void Gather(const Lamp& lamp, const Patch& patch, std::vector<Texel>& texels) const;
    void Upload(const Patch& patch, const std::vector<Texel>& texels) const;

    std::vector<Lamp> fixed_;
    Vec3 bakedEye_{0};
    Vec2 corner_{0};
    Vec2 texelSize_{1};
    glm::ivec2 size_{0};
    std::vector<Texel> baked_;
    std::vector<Texel> scratch_;
    Patch flashed_;  // where the last frame's flashes are
    std::optional<Picture> light_;
    std::optional<Picture> origin_;
};

}  // namespace dusk::gl
