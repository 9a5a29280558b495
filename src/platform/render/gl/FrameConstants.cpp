/*
 * Gathers the numbers that the shaders need for a frame from the atmosphere, the lens and the
 * active lights. Flashes in view are ranked and the first few go into the constants, while the
 * other lights are listed apart as lamps. The caller fills in both mappings afterwards.
 */
#include "platform/render/gl/FrameConstants.h"

#include "platform/particles/Particles.h"
#include "platform/render/Light.h"
#include "platform/render/Srgb.h"

namespace dusk::gl {
namespace {

constexpr float kWidestPool = 16;  // metres; what the lamp map can store

struct Flash {
    Vec3 position;
    Vec3 light;
    float range;
};

// Those that light the most of the view come first.
std::vector<Flash> VisibleFlashes(const Lens& lens) {
    std::vector<Flash> flashes;
    const auto add = [&](const Object& object, Color color, float intensity, float range) {
        // A range above zero is also what keeps the constructor's division by its square sound.
        if (intensity <= 0 || range <= 0 || !lens.Sees(object.position(), range)) return;
        flashes.push_back({object.position(), ToLinear(color) * intensity, range});
    };
    for (const Light* light : ActiveSet<Light>::All()) {
        if (light->kind == Light::Kind::Flash) add(light->object(), light->color, light->intensity, light->range);
    }
    for (const Particles* effect : ActiveSet<Particles>::All()) {
        add(effect->object(), effect->flash.color, effect->FlashIntensity(), effect->flash.range);
    }
    // Ranks by strength times range / (distance + range). With strength 2 and range 10, a flash 30
    // away scores 0.5, and one at the eye scores 2. Equal scores keep their order.
    std::ranges::stable_sort(flashes, std::greater{}, [&](const Flash& flash) {
        return glm::length(flash.light) * flash.range / (glm::distance(flash.position, lens.eye) + flash.range);
    });
    return flashes;
}

}  // namespace

FrameConstants::FrameConstants(const Atmosphere& air, const Lens& lens, float flicker)
    : eye(lens.eye, flicker - 1),
      toSun(air.ToSun(), 0),
      sunLight(air.sunLight, 0),
      skyLight(air.skyLight, 0),
      groundLight(air.groundLight, 0),
      rimLight(air.rimLight, air.fillLight),
      fogColor(air.fogColor, 1 / air.fogDistance),
      fogSunColor(air.fogSunColor, 1 / air.fogHeight) {
    // Slots without a flash keep their zeros and so add no light. The fourth number of a place is
    // 1 / range squared: a range of 5 gives 0.04.
    const std::vector<Flash> flashes = VisibleFlashes(lens);
    for (size_t i = 0; i < std::min(flashes.size(), kFlashCount); ++i) {
        flashPlace[i] = {flashes[i].position, 1 / (flashes[i].range * flashes[i].range)};
        flashLight[i] = {flashes[i].light, 0};
    }
}

std::vector<Lamp> ShownLamps() {
    std::vector<Lamp> lamps;
    for (const Light* light : ActiveSet<Light>::All()) {
        if (light->kind == Light::Kind::Flash || light->range <= 0) continue;
        lamps.push_back({light->object().position(), ToLinear(light->color) * light->intensity,
                         std::min(light->range, kWidestPool), light->kind == Light::Kind::Fire});
    }
    return lamps;
}

float Flicker() {
    const double now = Time::PreciseNow();
    return float(1 + 0.1 * std::sin(now * 7.3) + 0.08 * std::sin(now * 13.7) + 0.05 * std::sin(now * 29.1));
}

}  // namespace dusk::gl
