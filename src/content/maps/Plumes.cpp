/*
 * Sets up flames and smoke as looping particle effects. Each public function describes its layers
 * and passes them to Burn, which scales the object and fills in its Particles component.
 */
#include "content/maps/Plumes.h"

#include "platform/core/Paths.h"
#include "platform/particles/Particles.h"

namespace dusk {
namespace {

void Burn(Object& object, float size, std::vector<ParticleLayer> layers) {
    // This replaces any local scale the object had.
    object.SetLocalScale(Vec3(size));
    Particles& particles = object.Add<Particles>();
    // Taken from the first layer, so there must be at least one: 0.85 for flames, 8 for smoke. It
    // has to be read before the next line moves the layers away.
    particles.headStart = layers.front().life.high;
    particles.layers = std::move(layers);
    particles.duration = 1;
    particles.loop = true;
}

TexturePtr Sprite(const std::string& name) { return Texture::FromFile(Paths::Asset("images/effects/" + name + ".png")); }

}  // namespace

void AddFlames(Object& object, float size) {
    // The alpha in the colours starts and ends at 0, so a tongue fades in and out instead of
    // popping.
    const ParticleLayer tongues{
        .sprite = Sprite("flame"),
        .rate = 16,
        .life = {0.55f, 0.85f},
        .offset = {0, 0.3f, 0},
        .radius = 0.25f,
        .upright = true,
        .spread = {0, 10},
        .speed = {0.5f, 1},
        .acceleration = {0.2f, 0.9f, 0},
        .size = {0.8f, 1.2f},
        .growth = 0.6f,
        .roll = 14,
        .colors = {{0, Rgb(0xFFE0B0, 0)}, {0.2f, Rgb(0xFFD090, 0.85f)}, {0.6f, Rgb(0xFF8040, 0.55f)}, {1, Rgb(0xC03010, 0)}}};
    const ParticleLayer embers{.rate = 5,
                               .life = {0.8f, 1.7f},
                               .radius = 0.3f,
                               .upright = true,
                               .spread = {0, 25},
                               .speed = {1.2f, 2.2f},
                               .acceleration = {0.5f, 0, 0},
                               .size = {0.04f, 0.08f},
                               .colors = {{0, Rgb(0xFFD080)}, {1, Rgb(0xFF5010, 0)}}};
    // The tongues go first, so that their life sets the head start and not the embers' longer 1.7.
    Burn(object, size, {tongues, embers});
}

void AddSmokeColumn(Object& object, float size) {
    // Alpha blending lets the dark puffs cover what is behind them.
    Burn(object, size,
         {{.sprite = Sprite("smoke_1"),
           .blend = SpriteBlend::Alpha,
           .rate = 2,
           .life = {6, 8},
           .radius = 0.2f,
           .upright = true,
           .spread = {0, 7},
           .speed = {1.2f, 1.5f},
           .acceleration = {0.14f, 0, 0},
           .size = {1.1f, 1.5f},
           .growth = 3.4f,
           .spin = 14,
           .colors = {{0, Rgb(0x40302A, 0)}, {0.1f, Rgb(0x2C2826, 0.7f)}, {0.5f, Rgb(0x38383A, 0.45f)}, {1, Rgb(0x48484C, 0)}}}});
}

}  // namespace dusk
