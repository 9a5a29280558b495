/*
 * Prepares a frame's light for the shaders and answers questions about it on the CPU. Prepare
 * collects the active lights, updates the shadow and lamp maps, binds them and uploads one block
 * of constants. BrightnessAt and FogAt then read the atmosphere, eye and lamps that the last
 * Prepare stored, so they describe that frame.
 */
#include "platform/render/gl/Lighting.h"

#include "platform/particles/Particles.h"

namespace dusk::gl {
namespace {

constexpr size_t kMostFlashes = 6;

// The shaders' Frame block, member for member.
struct FrameConstants {
    // The matrix and four-float vectors leave no gaps under the std140 rules; a lone float or Vec3
    // between them could shift what follows.
    Mat4 toShadowMap;
    Vec4 eye;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 middleLight;
    Vec4 upwardLight;
    Vec4 rimLight;
    Vec4 fogColor;
    Vec4 fogSunGlow;
    Vec4 toLampMap;
};

Lamp LampOf(const Light& light) {
    return {light.kind, light.object().position(), light.color, light.intensity, light.range};
}

std::vector<Lamp> FixedLamps() {
    std::vector<Lamp> lamps;
    for (const Light* light : ActiveSet<Light>::All()) {
        if (light->kind != Light::Kind::Flash) lamps.push_back(LampOf(*light));
    }
    return lamps;
}

// Those that light the most of the view.
std::vector<Lamp> Flashes(const Lens& lens) {
    std::vector<Lamp> flashes;
    for (const Light* light : ActiveSet<Light>::All()) {
        if (light->kind == Light::Kind::Flash) flashes.push_back(LampOf(*light));
    }
    for (const Particles* effect : ActiveSet<Particles>::All()) {
        flashes.emplace_back(Light::Kind::Flash, effect->object().position(), effect->flash.color,
                             effect->FlashIntensity(), effect->flash.range);
    }
    // Done before the ranking, so flashes out of view or without light take none of the few
    // places.
    std::erase_if(flashes,
                  [&](const Lamp& flash) { return flash.light == Vec3{0} || !lens.Sees(flash.position, flash.range); });
    std::ranges::stable_sort(flashes, std::greater{}, [&](const Lamp& flash) {
        return glm::length(flash.light) * flash.range / (glm::distance(flash.position, lens.eye) + flash.range);
    });
    while (flashes.size() > kMostFlashes) flashes.pop_back();
    return flashes;
}

// Takes the time as a double, since a float would lose the fine steps of the fast wave as the
// clock grows.
float Flicker(double now) {
    return float(1 + 0.1 * std::sin(now * 7.3) + 0.08 * std::sin(now * 13.7) + 0.05 * std::sin(now * 29.1));
}

}  // namespace

void Lighting::Prepare(const Environment& environment, const Lens& lens,
                       const std::vector<const SceneryCopy*>& sceneries, Pictures& pictures) {
    air_ = environment.atmosphere;
    eye_ = lens.eye;
    flicker_ = Flicker(Time::PreciseNow());

    const bool sunny = air_.sunLight != Vec3{0};
    // Without sunlight the shadow map is given no scenery, as there is nothing to cast a shadow
    // from.
    shadows_.Update(sunny ? sceneries : std::vector<const SceneryCopy*>{}, air_.ToSun(), environment.shadowRadius,
                    pictures);
    lamps_.Update(FixedLamps(), Flashes(lens), eye_);
    // Binding waits for both updates, because a bake replaces the lamp textures and uploads
    // disturb the texture bindings.
    shadows_.Bind();
    lamps_.Bind();
    UploadConstants();
}

void Lighting::UploadConstants() const {
    // Sky and ground light are sent as their mean and half their difference, so mean plus or minus
    // that half gives them back: 1 and 0.4 become 0.7 and 0.3.
    const FrameConstants constants{.toShadowMap = shadows_.mapping(),
                                   .eye = {eye_, flicker_ - 1},
                                   .toSun = {air_.ToSun(), 0},
                                   .sunLight = {air_.sunLight, 0},
                                   .middleLight = {(air_.skyLight + air_.groundLight) / 2.f, 0},
                                   .upwardLight = {(air_.skyLight - air_.groundLight) / 2.f, 0},
                                   .rimLight = {air_.rimLight, air_.fillLight},
                                   .fogColor = {air_.fogColor, air_.fogDistance},
                                   .fogSunGlow = {air_.fogSunColor - air_.fogColor, air_.fogDistance / air_.fogHeight},
                                   .toLampMap = lamps_.mapping()};
    // This also binds the buffer to the plain GL_UNIFORM_BUFFER target, which the next call fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, constants_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof constants, &constants, GL_STREAM_DRAW);
}

Vec3 Lighting::BrightnessAt(Vec3 point) const {
    const Vec3 light = air_.skyLight + air_.sunLight * 0.35f + air_.fillLight * 0.3f + lamps_.LightAt(point) * 0.25f;
    // Squeezes any amount of light below 1.2: darkness gives 0, and a light of 0.45 gives about
    // 0.85.
    return glm::sqrt(light / (light + 0.45f)) * 1.2f;
}

// As the lighting shader has it.
float Lighting::FogAt(Vec3 point) const {
    // The distance at which fog hides half. It grows with height, and is twice as long at
    // fogHeight as on the ground.
    const float half = air_.fogDistance * (1 + std::max(point.y, 0.f) / air_.fogHeight);
    // At that distance 1 - 0.293 is 0.707, whose square is 0.5. Beyond about 3.4 times as far, the
    // clamp at zero keeps the fog full; squaring a negative number would thin it again.
    const float clear = std::max(1 - glm::distance(point, eye_) / half * 0.293f, 0.f);
    return 1 - clear * clear;
}

}  // namespace dusk::gl
