/*
 * Builds the things that are thrown, launched or ejected. Bomb, grenade and rocket share one
 * explosive base, and each then adds its own way of flying or its own damage. The base has to come
 * first, because the later steps change the rigid body that it adds. Casings skip that base and
 * are plain debris with a collider and a mass.
 */
#include "content/templates/Projectiles.h"

#include "content/templates/Definitions.h"
#include "content/templates/Effects.h"
#include "data/catalogue/WeaponInfo.h"
#include "platform/particles/Particles.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "play/weapons/Explosion.h"
#include "play/weapons/ProjectileParts.h"

namespace dusk {
namespace {

void AddModel(Object& object, const std::string& name) {
    Model::Load("models/weapons/" + name + ".glb").Instantiate(object);
}

// Damage, scale and radius are not set here: BuildBomb copies them from its WeaponInfo, while the
// grenade and rocket templates leave them alone.
Explosion& BuildExplosive(Object& explosive, const std::string& model, const std::string& sound) {
    AddModel(explosive, model);
    explosive.layer = Layer::Projectile;
    explosive.Add<Collider>(Shape::Sphere(0.06f)).isTrigger = true;
    explosive.Add<RigidBody>();
    explosive.Add<SoundSource>().isPositional = true;

    auto& explosion = explosive.Add<Explosion>();
    // Enemies are found by their one blast collider. With the head and limb layers in here, a
    // single explosion would count several times for one enemy.
    explosion.m_collisionMasks = {"Structure", "Floor", "EnemyBlast"};
    explosion.m_enemyBodyMask = MaskOf(Layer::EnemyBlast);
    explosion.m_explosionParticles = Effects::Explosion();
    explosion.m_explosionClip = SoundClip::Load("sounds/blasts/" + sound + ".ogg");
    explosion.m_deactivateTime = 2.5f;  // the sound's tail
    return explosion;
}

}  // namespace

void BuildBomb(Object& bomb) {
    auto& info = bomb.Add<WeaponInfo>();
    FillWeaponInfo(info, "Bomb");

    Explosion& explosion = BuildExplosive(bomb, "Bomb", "explosion_1");
    explosion.m_throwingClip = SoundClip::Load("sounds/blasts/throw.ogg");
    explosion.m_maxDamage = info.m_damagePerShot;
    explosion.m_explosionScale = info.m_explosionScale;
    explosion.m_explosionRadius = info.m_explosionRadius;
}

TemplatePtr GrenadeTemplate() {
    return Template::Make("Grenade", [](Object& grenade) {
        BuildExplosive(grenade, "Grenade", "explosion_2");
        // A gentler arc than a real one, so that it lands near the crosshair at the distances of a fight.
        grenade.Require<RigidBody>().useGravity = false;
        // This pull takes the place of the world's gravity, which is switched off above. A grenade
        // that leaves at 42 m/s drops about 0.75 m over its first 21 m.
        grenade.Add<ApplyGravity1>().m_gravity = 6;
    });
}

TemplatePtr RocketTemplate() {
    return Template::Make("Rocket", [](Object& rocket) {
        BuildExplosive(rocket, "Rocket", "explosion_1");
        // Without gravity the rocket keeps to the line on which it was launched, and the motor
        // adds speed to it.
        rocket.Require<RigidBody>().useGravity = false;
        auto& motor = rocket.Add<Rocket1>();
        motor.m_acceleration = 30;
        motor.particle = Effects::AddRocketTrail(rocket);
    });
}

// The model's name also names the template. The builder holds a copy of it, since it can run after
// the caller's string is gone.
TemplatePtr CasingTemplate(const std::string& model) {
    return Template::Make(model, [model](Object& casing) {
        AddModel(casing, model);
        casing.layer = Layer::Debris;
        casing.Add<FirstPerson>();
        casing.Add<Collider>(Shape::Box({0.012f, 0.012f, 0.04f}));
        casing.Add<RigidBody>().mass = 0.9f;  // not a casing's, but it makes the gun's push a brisk toss
    });
}

}  // namespace dusk
