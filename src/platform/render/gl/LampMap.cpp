/*
 * Keeps a map of the ground in two textures, one for light and one for where it comes from. Update
 * bakes the fixed lamps when needed, then copies the baked texels under the flashes, adds the
 * flashes and uploads just that rectangle. The baked sums stay on the CPU, so a flash can be wiped
 * out without gathering the fixed lamps again. Bind and mapping need an Update first.
 */
#include "platform/render/gl/LampMap.h"

#include "platform/render/Srgb.h"

namespace dusk::gl {
namespace {

// The ranges of what a texel stores; the lighting shader has the same.
constexpr float kBrightest = 8;
constexpr float kFarthest = 16;

constexpr float kMostTexels = 512;
// All in metres.
constexpr float kFinestTexel = 0.35f;
constexpr float kFlashReach = 70;     // round the eye
constexpr float kLampSpill = 1.5f;    // above a lamp that shines downwards
constexpr float kLowestLight = 0.8f;  // or a blast on the ground would only graze it

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

}  // namespace

Lamp::Lamp(Light::Kind kind, Vec3 position, Color color, float intensity, float range)
    : kind(kind), position(position), light(ToLinear(color) * intensity), range(std::clamp(range, 0.1f, kFarthest)) {}

float Lamp::Falloff(Vec2 place) const {
    const Vec2 offset = place - OnGround(position);
    const float squared = glm::dot(offset, offset) / (range * range);
    // Squaring the window lets the light fade to zero at the range without an edge. Halfway out,
    // squared is 0.25, so a Lamp gives 0.5625 / 2 = 0.28 and the other kinds 0.5625 / 3.25 = 0.17.
    // Height plays no part.
    const float window = std::max(1 - squared, 0.f);
    return window * window / (1 + (kind == Light::Kind::Lamp ? 4.f : 9.f) * squared);
}

LampMap::Patch LampMap::Patch::Joined(const Patch& other) const {
    // An empty patch must not count, or its zeros would stretch the result to the map's corner.
    if (empty() || other.empty()) return empty() ? other : *this;
    return {glm::min(first, other.first), glm::max(end, other.end)};
}

void LampMap::Update(const std::vector<Lamp>& fixed, const std::vector<Lamp>& flashes, Vec3 eye) {
    // Baking again after half the flash reach keeps at least 35 metres of map around the eye on
    // every side.
    if (!light_ || fixed != fixed_ || glm::distance(eye, bakedEye_) > kFlashReach / 2) {
        fixed_ = fixed;
        Bake(eye);
    }

    Patch flashing;
    for (const Lamp& flash : flashes) flashing = flashing.Joined(PatchOf(flash));
    // Last frame's patch is included so that its flashes are painted over with the baked light,
    // even when there are none now.
    const Patch changed = flashing.Joined(flashed_);
    flashed_ = flashing;
    if (changed.empty()) return;

    scratch_.clear();
    for (int y = changed.first.y; y < changed.end.y; ++y) {
        const Texel* row = &baked_[size_t(y) * size_.x];
        scratch_.insert(scratch_.end(), row + changed.first.x, row + changed.end.x);
    }
    for (const Lamp& flash : flashes) Gather(flash, changed, scratch_);
    Upload(changed, scratch_);
}

void LampMap::Bake(Vec3 eye) {
    Vec2 low = OnGround(eye) - kFlashReach;
    Vec2 high = OnGround(eye) + kFlashReach;
    for (const Lamp& lamp : fixed_) {
        low = glm::min(low, OnGround(lamp.position) - lamp.range);
        high = glm::max(high, OnGround(lamp.position) + lamp.range);
    }
    bakedEye_ = eye;
    corner_ = low;
    // The texel grows with the map to hold it to about 512 a side. A span of 140 metres would need
    // 0.27, so it gets 0.35 and about 400 texels; 300 metres gets 0.59.
    texelSize_ = glm::max((high - low) / kMostTexels, kFinestTexel);
    size_ = glm::ceil((high - low) / texelSize_);
    // The new pictures will hold no flashes, and the old patch was counted in the old map's
    // texels.
    flashed_ = {};

    const Patch whole{{0, 0}, size_};
    baked_.assign(size_t(size_.x) * size_.y, {});
    for (const Lamp& lamp : fixed_) Gather(lamp, whole, baked_);
    light_.emplace(size_.x, size_.y, GL_RGBA8);
    origin_.emplace(size_.x, size_.y, GL_RGBA8);
    Upload(whole, baked_);
}

// The border stays dark, since everything beyond the map reads it.
LampMap::Patch LampMap::PatchOf(const Lamp& lamp) const {
    const auto texelAt = [&](Vec2 place) {
        return glm::clamp((place - corner_) / texelSize_, Vec2{1}, Vec2{size_ - 1});
    };
    // The start rounds down and the end up, so partly covered texels are included. A light wholly
    // off the map has both ends clamped to the same edge, which leaves an empty patch.
    return {texelAt(OnGround(lamp.position) - lamp.range), glm::ceil(texelAt(OnGround(lamp.position) + lamp.range))};
}

// `texels` holds the rows of `patch` alone, and `patch` must contain all that the lamp lights,
// since nothing is checked when indexing.
void LampMap::Gather(const Lamp& lamp, const Patch& patch, std::vector<Texel>& texels) const {
    const float height = std::max(lamp.position.y, kLowestLight);
    const float reach = lamp.kind == Light::Kind::Lamp ? kLampSpill : lamp.range;
    const Patch lit = PatchOf(lamp);
    for (int y = lit.first.y; y < lit.end.y; ++y) {
        for (int x = lit.first.x; x < lit.end.x; ++x) {
            const Vec2 place = corner_ + (Vec2(x, y) + 0.5f) * texelSize_;
            const Vec3 light = lamp.light * lamp.Falloff(place);
            const float weight = light.r + light.g + light.b;
            Texel& texel = texels[(y - patch.first.y) * (patch.end.x - patch.first.x) + x - patch.first.x];
            texel.light += light;
            texel.weight += weight;
            texel.flicker += lamp.kind == Light::Kind::Fire ? weight : 0;
            texel.origin += weight * Vec4{lamp.position.x - place.x, height, lamp.position.z - place.y, reach};
        }
    }
}

void LampMap::Upload(const Patch& patch, const std::vector<Texel>& texels) const {
    const glm::ivec2 size = patch.end - patch.first;
    Pixels light(size.x, size.y);
    Pixels origin(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Texel& sum = texels[y * size.x + x];
            // Unlit texels stay black in the upload, which also clears old flashes, and the
            // division by weight is avoided.
            if (sum.weight <= 0) continue;
            // Dividing by the weight gives the average, and by kFarthest brings it to -1 to 1. A
            // source 8 metres along x gives 0.5, stored as 0.75.
            const Vec4 from = sum.origin * (1 / (sum.weight * kFarthest));
            // The square root spends more of the eight bits on dim light: 2 out of 8 is stored as
            // 0.5, not 0.25.
            light.Set(x, y, {glm::sqrt(sum.light / kBrightest), sum.flicker / sum.weight});
            origin.Set(x, y, {from.x / 2 + 0.5f, from.y, from.z / 2 + 0.5f, from.w});
        }
    }
    light_->Paste(light, patch.first);
    origin_->Paste(origin, patch.first);
}

void LampMap::Bind() const {
    light_->Bind(Unit::LampLight);
    origin_->Bind(Unit::LampOrigin);
}

Vec3 LampMap::LightAt(Vec3 point) const {
    Vec3 light{0};
    for (const Lamp& lamp : fixed_) light += lamp.light * lamp.Falloff(OnGround(point));
    return light;
}

Vec4 LampMap::mapping() const {
    const Vec2 scale = 1.f / (Vec2{size_} * texelSize_);
    // The map's low corner lands on 0 and its far one on 1. This changes with each bake, so it
    // must be read after Update.
    return {scale, -corner_ * scale};
}

}  // namespace dusk::gl
