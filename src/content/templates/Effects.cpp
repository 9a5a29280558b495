/*
 * Describes the visual effects of combat and scenery as lists of particle layers, with lights
 * where they are wanted. Small builders return layers for glow, sparks, chips, blood, smoke and
 * flames, and larger ones combine these. The results leave by three routes. Hits and explosions
 * become shared templates, built at the first request and copied for each use. Effects of a gun or
 * rocket become idle children that their owner must start. Fires and smoke columns become endless
 * children that run from the beginning.
 */
#include "content/templates/Effects.h"

#include "platform/particles/Particles.h"
#include "platform/render/Light.h"

namespace dusk::Effects {
namespace {

using Facing = ParticleLayer::Facing;
using Colors = std::vector<ParticleLayer::ColorKey>;

// Layers that should fall more slowly take a share of it: the blood mist uses a quarter, which is
// -2.45.
const Vec3 kGravity{0, -9.8f, 0};
const Color kFireLight = Rgb(0xFFA552);
const Color kMuzzleLight = Rgb(0xFFC880);

ImagePtr Sprite(const std::string& name) { return Image::Load("images/effects/" + name + ".png"); }

// Keeps its opacity until `age`, and is gone at death.
Colors Fading(unsigned rgb, float opacity, float age = 0) { return {{age, Rgb(rgb, opacity)}, {1, Rgb(rgb, 0)}}; }

// The same, coming in from nothing.
Colors Swelling(unsigned rgb, float opacity, float age) {
    // Ages are shares of a particle's life, so `age` must lie between 0 and 1 for the keys to stay
    // in order. With 0.18, smoke that lives 8 seconds is at its thickest after 1.44 seconds.
    return {{0, Rgb(rgb, 0)}, {age, Rgb(rgb, opacity)}, {1, Rgb(rgb, 0)}};
}

// A single particle that starts at full opacity and fades over its whole life. It names no sprite
// and no blend, so the layer's defaults apply.
ParticleLayer Glow(unsigned rgb, float opacity, float size, float life) {
    return {.burst = 1, .life = {life}, .size = {size}, .colors = Fading(rgb, opacity)};
}

// The arguments are upper limits, and the lower ones are shares of them. Sparks(8, 13, 0.35f,
// 0.06f) gives lives from 0.14 to 0.35, speeds from 3.9 to 13 and widths from 0.036 to 0.06.
ParticleLayer Sparks(int count, float speed, float life, float width) {
    return {.sprite = Sprite("spark"),
            .facing = Facing::Motion,
            .burst = count,
            .life = {life * 0.4f, life},
            .spread = {0, 75},
            .speed = {speed * 0.3f, speed},
            .drag = 2,
            .acceleration = kGravity,
            .size = {width * 0.6f, width},
            .length = 2,
            .stretch = 0.035f,
            .colors = Fading(0xFFFFFF, 1, 0.6f)};
}

TemplatePtr OneShot(std::string name, std::vector<ParticleLayer> layers, Particles::Flash flash = {}) {
    return Template::Make(std::move(name), [layers = std::move(layers), flash](Object& object) {
        auto& particles = object.Add<Particles>();
        // Copied and not moved: the template keeps its own list, because this function runs again
        // for every object made from it.
        particles.layers = layers;
        particles.flash = flash;
        object.Add<AutoDeactivate>();
    });
}

Particles& AddIdle(Object& parent, std::string name, std::vector<ParticleLayer> layers) {
    // It holds its surroundings by reference and empties `layers`, so it can run only once, and
    // only during the AddChild call below. Require then finds the component that it has just
    // added.
    const auto build = [&](Object& object) {
        auto& particles = object.Add<Particles>();
        particles.layers = std::move(layers);
        // Showing the parent is not enough to set these particles off. Whoever keeps the returned
        // reference has to play them.
        particles.playWhenShown = false;
    };
    return parent.AddChild(std::move(name), build).Require<Particles>();
}

void AddEndless(Object& object, Vec3 position, float scale, std::vector<ParticleLayer> layers) {
    // The size goes into the object's own scale, so the layers can be written once, for a size of
    // 1.
    object.SetLocalPlace(position, Quat{}, Vec3{scale});
    auto& particles = object.Add<Particles>();
    // Takes the longest life of all the layers, since by then each has reached its steady number
    // of particles. Flames gives 3.2, from its smoke. This must come before the layers are moved
    // away below.
    for (const ParticleLayer& layer : layers) particles.headStart = std::max(particles.headStart, layer.life.high);
    particles.layers = std::move(layers);
    particles.loop = true;
}

// Blood keeps its own colour at night: it is how the player knows that a shot told.
std::vector<ParticleLayer> Blood(float scale, int drops) {
    // The scale widens the mist and the splat and speeds up the drops, but the size of the drops
    // stays fixed. At 1.35 the mist flies at 0.81 to 2.7, while a drop still measures 0.06 to
    // 0.13.
    return {{.sprite = Sprite("blood_mist"),
             .blend = SpriteBlend::Plain,
             .burst = 3,
             .life = {0.3f, 0.55f},
             .spread = {20, 90},
             .speed = {0.6f * scale, 2 * scale},
             .drag = 5,
             .acceleration = kGravity * 0.25f,
             .size = {0.35f * scale, 0.5f * scale},
             .growth = 2.4f,
             .spin = 60,
             .colors = {{0, Rgb(0xC81810)}, {0.35f, Rgb(0x860A08, 0.85f)}, {1, Rgb(0x4A0505, 0)}}},
            {.sprite = Sprite("blood_splat_2"),
             .blend = SpriteBlend::Plain,
             .burst = 1,
             .life = {0.16f},
             .size = {0.4f * scale},
             .growth = 2.2f,
             .colors = Fading(0xD0140E, 1, 0.4f)},
            {.sprite = Sprite("dot"),
             .blend = SpriteBlend::Plain,
             .facing = Facing::Motion,
             .burst = drops,
             .life = {0.3f, 0.6f},
             .spread = {25, 100},
             .speed = {1.5f * scale, 4.5f * scale},
             .drag = 1.5f,
             .acceleration = kGravity,
             .size = {0.06f, 0.13f},
             .stretch = 0.04f,
             .colors = Fading(0xA80D0A, 1, 0.7f)}};
}

std::vector<ParticleLayer> HeadBlood() {
    // Starts from the blood of a body hit, but larger and with 22 drops in place of 12. The
    // upright spurt and the short red glow added below are what set a head hit apart.
    std::vector<ParticleLayer> layers = Blood(1.8f, 22);
    layers.push_back({.sprite = Sprite("blood_drops"),
                      .blend = SpriteBlend::Plain,
                      .burst = 3,
                      .life = {0.4f, 0.6f},
                      .upright = true,
                      .spread = {0, 35},
                      .speed = {2, 3.5f},
                      .drag = 1.5f,
                      .acceleration = kGravity,
                      .size = {0.4f, 0.55f},
                      .growth = 2.4f,
                      .colors = Fading(0xB80F0B, 1, 0.6f)});
    layers.push_back(Glow(0xFF5030, 0.9f, 1.5f, 0.1f));
    return layers;
}

// The lower limits are shares of the arguments, as with the sparks: Chips(5, 5.5f, 0.6f, 0.09f)
// gives lives from 0.36 to 0.6 and speeds from 2.2 to 5.5. They take the light of the scene, since
// they do not glow themselves.
ParticleLayer Chips(int count, float speed, float life, float size) {
    return {.sprite = Sprite("debris"),
            .blend = SpriteBlend::Lit,
            .burst = count,
            .life = {life * 0.6f, life},
            .spread = {0, 55},
            .speed = {speed * 0.4f, speed},
            .drag = 0.6f,
            .acceleration = kGravity,
            .size = {size * 0.4f, size},
            .spin = 600,
            .colors = Fading(0x5E574F, 1, 0.8f)};
}

std::vector<ParticleLayer> DustAndSparks() {
    // The layers die away one after another: the glow after 0.07 seconds, the sparks by 0.35, the
    // chips by 0.6 and the dust by 0.8.
    return {{.sprite = Sprite("dust"),
             .blend = SpriteBlend::Lit,
             .burst = 3,
             .life = {0.45f, 0.8f},
             .spread = {0, 22},
             .speed = {0.5f, 4},
             .drag = 6,
             .acceleration = {0.5f, 0.3f, 0},
             .size = {0.4f, 0.6f},
             .growth = 2.8f,
             .spin = 50,
             .colors = Fading(0xC9BDA8, 0.75f, 0.1f)},
            Chips(5, 5.5f, 0.6f, 0.09f),
            Sparks(8, 13, 0.35f, 0.06f),
            Glow(0xFFD08A, 1, 1.3f, 0.07f)};
}

// Works on its own copy, so builders that serve tilted hits can also serve the blast, which always
// goes up from the ground.
ParticleLayer Upright(ParticleLayer layer) {
    layer.upright = true;
    return layer;
}

std::vector<ParticleLayer> Blast() {
    // The first colour key stands at 0.25, so a puff stays white for the first quarter of its
    // life. It then burns down through orange and brown, and turns transparent only after 0.62.
    // High speed against strong drag makes it burst out and then hang.
    const ParticleLayer fireball{.sprite = Sprite("fireball"),
                                 .blend = SpriteBlend::Plain,
                                 .burst = 10,
                                 .delay = {0, 0.07f},
                                 .life = {0.45f, 0.95f},
                                 .offset = {0, 0.5f, 0},
                                 .radius = 0.5f,
                                 .upright = true,
                                 .spread = {0, 85},
                                 .speed = {5, 17},
                                 .drag = 6,
                                 .acceleration = {0, 9, 0},
                                 .size = {1.6f, 2.5f},
                                 .growth = 2,
                                 .spin = 70,
                                 .colors = {{0.25f, Rgb(0xFFFFFF)},
                                            {0.45f, Rgb(0xFFD078)},
                                            {0.62f, Rgb(0xB85A28)},
                                            {0.78f, Rgb(0x38221A, 0.85f)},
                                            {1, Rgb(0x1A1412, 0)}}};
    // A brief bright heart inside the fireball. It is gone by 0.35 seconds, while the puffs around
    // it can last until about 1.02, counting their delay.
    const ParticleLayer core{.sprite = Sprite("fireball"),
                             .burst = 2,
                             .life = {0.22f, 0.35f},
                             .offset = {0, 0.8f, 0},
                             .upright = true,
                             .size = {2.2f, 2.8f},
                             .growth = 2.2f,
                             .colors = Fading(0xFFE0B0, 0.7f)};
    // The delay lets the fireball open first, and the opacity rises from nothing so that no puff
    // pops into view. With the longest delay and life, the last smoke is gone after 2.55 seconds,
    // later than anything else in the blast.
    const ParticleLayer smoke{
        .sprite = Sprite("smoke_1"),
        .blend = SpriteBlend::Lit,
        .burst = 7,
        .delay = {0.08f, 0.25f},
        .life = {1.4f, 2.3f},
        .offset = {0, 1, 0},
        .radius = 0.9f,
        .upright = true,
        .spread = {0, 70},
        .speed = {2, 7},
        .drag = 3,
        .acceleration = {1, 4.5f, 0},
        .size = {2, 2.8f},
        .growth = 1.9f,
        .spin = 25,
        .colors = {
            {0, Rgb(0xB0602C, 0)}, {0.12f, Rgb(0x6B4A36, 0.85f)}, {0.4f, Rgb(0x45413E, 0.6f)}, {1, Rgb(0x55524F, 0)}}};
    // An angle of 84 to 90 degrees from upright is almost flat, so this dust races outwards along
    // the ground while the rest climbs.
    const ParticleLayer skirt{.sprite = Sprite("dust"),
                              .blend = SpriteBlend::Lit,
                              .burst = 9,
                              .life = {0.7f, 1.2f},
                              .offset = {0, 0.3f, 0},
                              .upright = true,
                              .spread = {84, 90},
                              .speed = {13, 19},
                              .drag = 4,
                              .size = {1, 1.4f},
                              .growth = 2.2f,
                              .colors = Fading(0xA8957C, 0.55f, 0.2f)};
    // Lies flat and is lifted by 0.25, which keeps it clear of level ground.
    const ParticleLayer shock{.sprite = Sprite("shock_ring"),
                              .facing = Facing::Ground,
                              .burst = 1,
                              .life = {0.35f},
                              .offset = {0, 0.25f, 0},
                              .upright = true,
                              .size = {2},
                              .growth = 6,
                              .colors = Fading(0xFFC890, 0.9f)};
    // Together the bursts make 78 particles for each explosion, 36 of them sparks. Keep that sum
    // in mind when raising a count, as several blasts may overlap.
    return {fireball,
            core,
            smoke,
            skirt,
            shock,
            Upright(Sparks(36, 26, 1.1f, 0.13f)),
            Upright(Chips(12, 14, 1.4f, 0.26f)),
            Glow(0xFFB060, 0.8f, 15, 0.2f)};
}

ParticleLayer RisingSmoke(float rate, float life, float opacity) {
    // Rate times mean life tells how many puffs are alive at once: about 5 over a fire, at 1.8 a
    // second and 2.9 seconds, and about 13 in a smoke column. The sideways acceleration points
    // along +x, as it does for the flames, the embers and the smoke of a blast, so that they all
    // drift the same way.
    return {.sprite = Sprite("smoke_2"),
            .blend = SpriteBlend::Lit,
            .rate = rate,
            .life = {life * 0.8f, life},
            .offset = {0, 0.8f, 0},
            .radius = 0.25f,
            .upright = true,
            .spread = {0, 12},
            .speed = {0.9f, 1.3f},
            .drag = 0.4f,
            .acceleration = {0.16f, 0.36f, 0},
            .size = {0.9f, 1.2f},
            .growth = 2.8f,
            .spin = 20,
            .colors = Swelling(0x3C3936, opacity, 0.18f)};
}

std::vector<ParticleLayer> Flames() {
    const ParticleLayer tongues{
        .sprite = Sprite("flame"),
        .rate = 16,
        .life = {0.5f, 0.8f},
        .offset = {0, 0.4f, 0},
        .radius = 0.28f,
        .upright = true,
        .spread = {0, 10},
        .speed = {0.3f, 0.7f},
        .acceleration = {0.2f, 1.8f, 0},
        .size = {1, 1.5f},
        .growth = 0.6f,
        .roll = 12,
        .colors = {
            {0, Rgb(0xFFE0B0, 0)}, {0.2f, Rgb(0xFFB070, 0.6f)}, {0.6f, Rgb(0xFF7030, 0.5f)}, {1, Rgb(0xC02808, 0)}}};
    const ParticleLayer embers{.rate = 5,
                               .life = {1, 2},
                               .offset = {0, 0.5f, 0},
                               .radius = 0.3f,
                               .upright = true,
                               .spread = {0, 30},
                               .speed = {1, 2.2f},
                               .drag = 0.8f,
                               .acceleration = {0.5f, 0.9f, 0},
                               .size = {0.08f, 0.15f},
                               .colors = Fading(0xFFA040, 1, 0.6f)};
    // In the steady state this keeps some 10 tongues, 7 or 8 embers and 5 puffs of smoke alive for
    // each fire, whatever its size.
    return {tongues, embers, RisingSmoke(1.8f, 3.2f, 0.5f)};
}

SpriteView& AddFlare(Object& parent, const char* name, ImagePtr sprite, Vec2 size, Vec3 position, Vec3 angles) {
    Object& object = parent.AddChild(name);
    object.SetLocalPlace(position, FromEuler(angles), Vec3{1});
    auto& view = object.Add<SpriteView>();
    view.sprite = std::move(sprite);
    view.size = size;
    // The picture has to keep the angles given above, or the crossed jets of the muzzle flame
    // would both turn to the viewer. The caller can change this on the returned view, as the glow
    // does.
    view.facesCamera = false;
    return view;
}

}  // namespace

TemplatePtr BodyHit() {
    // Built at the first call, so its pictures are not loaded before then. Every later call gives
    // the same template. The other templates below work in the same way.
    static const TemplatePtr effect = OneShot("BodyHit", Blood(1.35f, 12));
    return effect;
}

TemplatePtr HeadHit() {
    static const TemplatePtr effect = OneShot("HeadHit", HeadBlood());
    return effect;
}

TemplatePtr StructureHit() {
    static const TemplatePtr effect = OneShot("StructureHit", DustAndSparks());
    return effect;
}

TemplatePtr Explosion() {
    // The light lasts 0.7 seconds, well beyond the glow layer's 0.2, so the surroundings stay lit
    // while the fireball burns.
    static const TemplatePtr effect =
        OneShot("Explosion", Blast(), {.color = kFireLight, .intensity = 14, .range = 17, .duration = 0.7f});
    return effect;
}

TemplatePtr Tracer() {
    static const TemplatePtr effect = Template::Make("Tracer", [](Object& object) {
        auto& line = object.Add<LineView>();
        line.color = Rgb(0xFFCF86, 0.85f);
        // A new line has no ends yet, so it stays off. Whoever uses the template must place it and
        // then enable it.
        line.SetEnabled(false);
    });
    return effect;
}

Object& AddMuzzleFlame(Object& muzzle, float size) {
    return muzzle.AddChild("MuzzleFlame", [size](Object& flame) {
        // Starts hidden, and its owner flashes it by switching this one object on and off.
        flame.SetActive(false);
        // Twice as long as it is high, and set half its length ahead, so that it reaches from the
        // muzzle forward. The second jet is the same picture turned a quarter about the barrel, so
        // that one of them shows when the other is seen edge on.
        const Vec2 jet{size * 2, size};
        AddFlare(flame, "Star", Sprite("muzzle_front"), Vec2{size * 1.5f}, kForward * (size * 0.2f), {});
        AddFlare(flame, "Jet", Sprite("muzzle_side"), jet, kForward * size, {0, -90, 0});
        AddFlare(flame, "LevelJet", Sprite("muzzle_side"), jet, kForward * size, {90, -90, 0});
        auto& glow = AddFlare(flame, "Glow", nullptr, Vec2{size * 4}, kForward * (size * 0.4f), {});
        glow.facesCamera = true;
        glow.color = Rgb(0xFFA850, 0.7f);

        // The light sits on the glow, below the flame, so that hiding the flame puts out the
        // picture and the light together.
        auto& light = glow.object().Add<Light>();
        light.color = kMuzzleLight;
        light.intensity = 2.2f;
        light.range = 9;
    });
}

Particles& AddMuzzleParticles(Object& muzzle, float size) {
    constexpr float kLife = 0.06f;
    const ParticleLayer star{.sprite = Sprite("muzzle_front"),
                             .burst = 1,
                             .life = {kLife},
                             .offset = kForward * (size * 0.2f),
                             .attached = true,
                             .size = {size * 1.1f, size * 1.6f},
                             .colors = Fading(0xFFFFFF, 1, 0.6f)};
    // The picture is aligned with its motion, so it needs some speed to have a direction. At 0.5
    // for 0.06 seconds it moves only 0.03.
    const ParticleLayer jet{.sprite = Sprite("muzzle_side"),
                            .facing = Facing::Motion,
                            .burst = 1,
                            .life = {kLife},
                            .offset = kForward * size,
                            .speed = {0.5f},
                            .attached = true,
                            .size = {size * 0.8f, size * 1.1f},
                            .length = 2.1f,
                            .colors = Fading(0xFFFFFF, 1, 0.6f)};
    ParticleLayer glow = Glow(0xFFA850, 0.7f, size * 4, kLife);
    // Attached like the star and the jet, so that the flash stays on the muzzle while the gun
    // moves.
    glow.attached = true;

    Particles& particles = AddIdle(muzzle, "MuzzleParticles", {star, jet, glow});
    // Lasts 0.12 seconds, twice as long as the pictures, so the light fades out after they are
    // gone.
    particles.flash = {.color = kMuzzleLight, .intensity = 2.6f, .range = 9, .duration = kLife * 2};
    particles.duration = 0.045f;  // over before the fastest gun's next shot
    return particles;
}

Particles& AddLauncherSmoke(Object& muzzle) {
    // One burst of four puffs for each time it is played. They are not attached, so they stay in
    // the air when the launcher moves away.
    return AddIdle(muzzle, "LauncherSmoke",
                   {{.sprite = Sprite("smoke_3"),
                     .blend = SpriteBlend::Lit,
                     .burst = 4,
                     .life = {0.35f, 0.6f},
                     .spread = {5, 40},
                     .speed = {1, 5},
                     .drag = 4,
                     .acceleration = {0.6f, 0.8f, 0},
                     .size = {0.12f, 0.2f},
                     .growth = 3.2f,
                     .spin = 60,
                     .colors = Fading(0xD8D2C8, 0.32f)}});
}

Particles& AddRocketTrail(Object& rocket) {
    // Behind the rocket's origin, as forward is +z. Smoke and exhaust start here and are then left
    // behind, and only the glow travels with the rocket.
    const Vec3 nozzle{0, 0, -0.3f};
    const ParticleLayer smoke{.sprite = Sprite("smoke_3"),
                              .blend = SpriteBlend::Lit,
                              .rate = 45,
                              .life = {0.45f, 0.75f},
                              .offset = nozzle,
                              .spread = {0, 180},
                              .speed = {0.1f, 0.5f},
                              .size = {0.16f, 0.26f},
                              .growth = 3,
                              .spin = 60,
                              .colors = Swelling(0xD8D2C8, 0.3f, 0.08f)};
    // Lives of at most 0.09 seconds keep this a short jet. At 120 a second about 8 are alive at a
    // time.
    const ParticleLayer exhaust{.sprite = Sprite("fireball"),
                                .rate = 120,
                                .life = {0.05f, 0.09f},
                                .offset = nozzle,
                                .size = {0.4f, 0.55f},
                                .growth = 0.5f};
    ParticleLayer glow = Glow(0xFFB060, 0.8f, 2.2f, 0.1f);
    glow.attached = true;

    Particles& particles = AddIdle(rocket, "Trail", {smoke, exhaust, glow});
    particles.flash = {.color = kFireLight, .intensity = 3, .range = 7, .duration = 0.4f};
    // Each round of the loop sets off one glow that lives 0.1 seconds, twice the length of a
    // round, so the next begins before the last has faded and the light does not break off.
    particles.duration = 0.05f;
    particles.loop = true;
    return particles;
}

Object& AddFire(Object& parent, Vec3 position, float size) {
    return parent.AddChild("Fire", [&](Object& fire) {
        AddEndless(fire, position, size, Flames());
        Object& heart = fire.AddChild("Light");
        // Given in the fire's own space, which is scaled by the size: at size 2 the light sits 1.4
        // above the base.
        heart.SetLocalPosition(kUp * 0.7f);
        auto& light = heart.Add<Light>();
        light.kind = Light::Kind::Fire;
        light.color = kFireLight;
        light.intensity = 4.5f;
        // A small fire still lights its surroundings, because only part of the range grows with
        // the size: 9 at size 1 and 12 at size 2. The halo grows in full, from 4.5 to 9.
        light.range = 6 + 3 * size;
        light.halo = 4.5f * size;
    });
}

// The same smoke as over a fire, but with lives of up to 8 seconds in place of 3.2, so it climbs
// much higher. It has no light of its own.
Object& AddSmokeColumn(Object& parent, Vec3 position, float size) {
    return parent.AddChild("Smoke",
                           [&](Object& smoke) { AddEndless(smoke, position, size, {RisingSmoke(1.8f, 8, 0.65f)}); });
}

}  // namespace dusk::Effects
