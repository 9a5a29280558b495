#include "platform/render/gl/LampMap.h"

#include <algorithm>

namespace dusk::gl {
namespace {

// The ranges of what a texel stores; the lighting shader has the same.
constexpr float kBrightest = 8;
constexpr float kFarthest = 16;

constexpr float kFinestTexel = 0.3f;  // metres
constexpr float kMostTexels = 512;
constexpr float kLampSpill = 1.5f;  // metres above a lamp that still catch some of it

struct Gathered {
    Vec3 light{0};
    // The rest are sums, weighted by brightness.
    float weight = 0;
    float flicker = 0;
    Vec4 origin{0};  // x and z relative to the texel; w: how far above y the light reaches
};

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

void Gather(Gathered& texel, const Lamp& lamp, Vec2 place) {
    const Vec3 light = lamp.light * lamp.Falloff(place);
    const float weight = light.r + light.g + light.b;
    const Vec2 offset = OnGround(lamp.position) - place;
    texel.light += light;
    texel.weight += weight;
    texel.flicker += lamp.isFire ? weight : 0;
    texel.origin += weight * Vec4{offset.x, lamp.position.y, offset.y, lamp.isFire ? lamp.range : kLampSpill};
}

}  // namespace

float Lamp::Falloff(Vec2 place) const {
    const Vec2 offset = (place - OnGround(position)) / range;
    const float squared = glm::dot(offset, offset);
    const float window = std::max(1 - squared, 0.f);
    return window * window / (1 + (isFire ? 9.f : 4.f) * squared);
}

void LampMap::Update(const std::vector<Lamp>& lamps) {
    if (light_ && lamps == lamps_) return;
    lamps_ = lamps;
    Bake();
}

void LampMap::Bake() {
    Vec2 low = lamps_.empty() ? Vec2{0} : OnGround(lamps_[0].position);
    Vec2 high = low;
    for (const Lamp& lamp : lamps_) {
        low = glm::min(low, OnGround(lamp.position) - lamp.range);
        high = glm::max(high, OnGround(lamp.position) + lamp.range);
    }
    // A dark border, since everything beyond the map reads its edge.
    const Vec2 texel = glm::max((high - low) / kMostTexels, Vec2{kFinestTexel});
    low -= texel;
    const glm::ivec2 size = glm::ivec2((high - low) / texel) + 2;
    const Vec2 scale = 1.f / (Vec2(size) * texel);
    mapping_ = {scale, -low * scale};

    std::vector<Gathered> texels(size_t(size.x) * size.y);
    for (const Lamp& lamp : lamps_) {
        const glm::ivec2 first{(OnGround(lamp.position) - lamp.range - low) / texel};
        const glm::ivec2 last = glm::min(glm::ivec2{(OnGround(lamp.position) + lamp.range - low) / texel}, size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x)
                Gather(texels[y * size.x + x], lamp, low + (Vec2(x, y) + 0.5f) * texel);
        }
    }

    Pixels light(size.x, size.y);
    Pixels origin(size.x, size.y);
    for (int i = 0; i < int(texels.size()); ++i) {
        const Gathered& sum = texels[i];
        const float weight = std::max(sum.weight, 1e-9f);
        const Vec4 from = sum.origin / (weight * kFarthest);
        light.Set(i % size.x, i / size.x, {glm::sqrt(sum.light / kBrightest), sum.flicker / weight});
        origin.Set(i % size.x, i / size.x, {from.x / 2 + 0.5f, from.y, from.z / 2 + 0.5f, from.w});
    }
    light_.emplace(light);
    origin_.emplace(origin);
}

void LampMap::Bind() const {
    light_->Bind(Unit::LampLight);
    origin_->Bind(Unit::LampOrigin);
}

Vec3 LampMap::LightAt(Vec3 point) const {
    Vec3 light{0};
    for (const Lamp& lamp : lamps_) light += lamp.light * lamp.Falloff(OnGround(point));
    return light;
}

}  // namespace dusk::gl
