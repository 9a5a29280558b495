/*
 * Reads the active blob shadows, lights, lines, sprite views and particles, works out a centre and
 * two half axes for each, and fills the batch. Every sprite passes through Add, which drops what
 * cannot be seen and applies fog; glows and most particles that face the camera first go through
 * AddFacing. Lit brightness is applied before Add, so fog is mixed over the lit colour. Nothing is
 * drawn here: the batch must be drawn after the gathering.
 */
#include "platform/render/gl/SpriteGatherer.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

namespace dusk::gl {
namespace {

using Order = SpriteBatch::Order;
using Sprite = SpriteBatch::Sprite;

constexpr float kAboveGround = 0.04f;    // metres
constexpr float kThinnestLine = 0.004f;  // of the view's half height: about a pixel and a half

Order OrderOf(SpriteBlend blend) {
    return blend == SpriteBlend::Additive ? Order::Light : blend == SpriteBlend::Lit ? Order::Smoke : Order::Plain;
}

}  // namespace

// Shadows, glows and lines are gathered here alone, whoever holds them; sprite views and particles
// held in first person are left to a separate GatherAttached(true).
void SpriteGatherer::GatherWorld(const Lens& firstPersonLens) {
    for (const BlobShadow* shadow : ActiveSet<BlobShadow>::All()) AddBlob(*shadow);
    for (const Light* light : ActiveSet<Light>::All()) AddGlows(*light);
    for (const LineView* line : ActiveSet<LineView>::All()) AddLine(*line, firstPersonLens);
    GatherAttached(false);
}

void SpriteGatherer::GatherAttached(bool firstPerson) {
    for (const SpriteView* view : ActiveSet<SpriteView>::All()) {
        if (FirstPerson::Holds(view->object()) == firstPerson) AddSprite(*view);
    }
    for (const Particles* effect : ActiveSet<Particles>::All()) {
        if (effect->IsAlive() && FirstPerson::Holds(effect->object()) == firstPerson) AddParticles(*effect);
    }
}

void SpriteGatherer::Add(Sprite sprite) {
    // By the triangle inequality no corner of a sprite with a taper up to 1 is farther from the
    // centre than this, so the sphere encloses it however it is turned.
    const float radius = glm::length(sprite.halfRight) + glm::length(sprite.halfUp);
    if (sprite.color.a < 0.004f || radius == 0 || !lens.Sees(sprite.center, radius)) return;
    const float fog = lighting.FogAt(sprite.center);
    if (sprite.order == Order::Light) {
        // An additive sprite would brighten the fog if it took on the fog's colour, so it is
        // dimmed instead, down to half its strength in full fog.
        sprite.color.a *= 1 - 0.5f * fog;
    } else {
        sprite.color = {glm::mix(Vec3{sprite.color}, lighting.air().fogColor, fog), sprite.color.a};
    }
    batch.Add(sprite);
}

// Brings a sprite nearer without changing how it looks, so that it does not cut into what it is on.
void SpriteGatherer::AddFacing(Sprite sprite, float pull) {
    // Distance and size shrink by one factor, which keeps the size on the screen. At 10 m a pull
    // of 1 gives about 0.9: the sprite stands at 9 m, 0.9 times as large. At 2 m it would give
    // 0.5, so the floor of 0.7 holds and the sprite stays in front of the eye.
    const float scale = std::max(1 - pull / (glm::distance(sprite.center, lens.eye) + 0.001f), 0.7f);
    sprite.center = lens.eye + (sprite.center - lens.eye) * scale;
    sprite.halfRight *= scale;
    sprite.halfUp *= scale;
    Add(sprite);
}

void SpriteGatherer::AddBlob(const BlobShadow& shadow) {
    const float radius = shadow.radius * shadow.object().worldScale().x;
    // The quad lies level, and the lift keeps it from fighting with the ground for the same depth.
    const Vec3 center = shadow.object().position() + kUp * kAboveGround;
    Add({&pictures.blob, Order::Ground, {0, 0, 0, shadow.opacity}, center, kRight * radius, kForward * radius});
}

void SpriteGatherer::AddGlows(const Light& light) {
    const Vec3 place = light.object().position();
    const Vec3 color = light.color;
    if (light.halo > 0) {
        const float opacity = light.kind == Light::Kind::Fire ? 0.55f * lighting.flicker() : 0.9f;
        const float radius = light.halo / 2;
        AddFacing({&pictures.glow, Order::Light, {color, opacity}, place, lens.right * radius, lens.up * radius},
                  std::min(radius, 1.f));
    }
    if (light.beam > 0 && !Graphics::IsLowQuality()) {
        // The beam reaches from the light down to height 0. For a light at 3 m the centre is at
        // 1.5 m, with a half height of 1.5 m and a half width of 1.86 m.
        const Vec3 halfUp = kUp * (place.y / 2);
        Add({&pictures.beam,
             Order::Light,
             {color, light.beam},
             place - halfUp,
             Across(place, kUp) * (place.y * 0.62f),
             halfUp});
    }
}

void SpriteGatherer::AddLine(const LineView& line, const Lens& firstPersonLens) {
    const auto [from, end] = line.points;
    // Only the start is matched between the two lenses; the end stays where it is in the world.
    const Vec3 start = FirstPerson::Holds(line.object()) ? lens.Match(firstPersonLens, from) : from;
    // Widens a far line to the thinnest that still shows: with a half height of 0.5, at 10 m that
    // is about 0.04. The added 0.01 keeps the width above zero at the eye too, and the taper
    // divides by it.
    const auto visibleWidth = [&](float width, Vec3 point) {
        return std::max(width, (glm::distance(point, lens.eye) + 0.01f) * lens.halfHeight * kThinnestLine * 2);
    };
    const float startWidth = visibleWidth(line.startWidth, start);
    Add({.picture = line.sprite ? &pictures.Sprite(line.sprite) : &pictures.streak,
         .order = Order::Light,
         .color = line.color,
         .center = (start + end) / 2.f,
         .halfRight = (end - start) / 2.f,
         .halfUp = Across(start, end - start) * (startWidth / 2),
         .taper = visibleWidth(line.endWidth, end) / startWidth});
}

void SpriteGatherer::AddSprite(const SpriteView& view) {
    const Object& object = view.object();
    const Vec2 half = view.size * Vec2{object.worldScale()} / 2.f;
    const Vec3 brightness = view.blend == SpriteBlend::Lit ? lighting.BrightnessAt(object.position()) : Vec3{1};
    Add({&pictures.Sprite(view.sprite), OrderOf(view.blend), view.color * Vec4{brightness, 1}, object.position(),
         (view.facesCamera ? lens.right : object.right()) * half.x,
         (view.facesCamera ? lens.up : object.up()) * half.y});
}

void SpriteGatherer::AddParticles(const Particles& effect) {
    // Looked up once at the effect's object, not for each particle; the 1 leaves alpha alone.
    const Vec4 brightness{lighting.BrightnessAt(effect.object().position()), 1};
    for (size_t i = 0; i < effect.living().size(); ++i) {
        const ParticleLayer& layer = effect.layers[i];
        // Shared by the layer's particles. AddParticle takes a copy, so the axes it sets do not
        // carry over to the next one.
        Sprite sprite{.picture = &pictures.Sprite(layer.sprite), .order = OrderOf(layer.blend)};
        for (const Particle& particle : effect.living()[i]) {
            const auto state = effect.StateOf(layer, particle);
            if (!state) continue;
            sprite.color = layer.blend == SpriteBlend::Lit ? state->color * brightness : state->color;
            sprite.center = state->position;
            AddParticle(layer, *state, sprite);
        }
    }
}

void SpriteGatherer::AddParticle(const ParticleLayer& layer, const ParticleState& state, Sprite sprite) {
    const float half = state.size / 2;
    if (layer.facing == ParticleLayer::Facing::Motion) {
        // The sprite lies along its path and grows with speed: size 0.2, length 1, stretch 0.1 and
        // speed 5 give a half length of 0.1 + 0.25 = 0.35.
        sprite.halfRight = Normalized(state.velocity) * (half * layer.length) + state.velocity * (layer.stretch / 2);
        sprite.halfUp = Across(sprite.center, state.velocity) * half;
        return Add(sprite);
    }

    const bool level = layer.facing == ParticleLayer::Facing::Ground;
    const Vec3 right = level ? kRight : lens.right;
    const Vec3 up = level ? kForward : lens.up;
    const float cosine = std::cos(state.roll);
    const float sine = std::sin(state.roll);
    // Both axes turn by the roll within their plane, so they stay at right angles: after a quarter
    // turn right has become up, and up has become left.
    sprite.halfRight = (right * cosine + up * sine) * (half * layer.length);
    sprite.halfUp = (up * cosine - right * sine) * half;
    // A loose particle is pulled forward by half its size; an attached one keeps its depth, and
    // one on the ground is not pulled at all.
    level ? Add(sprite) : AddFacing(sprite, layer.attached ? 0 : half);
}

// The direction in which a ribbon through `point` shows its full width.
Vec3 SpriteGatherer::Across(Vec3 point, Vec3 along) const { return Normalized(glm::cross(along, point - lens.eye)); }

}  // namespace dusk::gl
