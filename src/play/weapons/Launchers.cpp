/*
 * Turns a launcher's shot into a flying Explosion that carries the gun's own damage and size.
 * Grenades are created for each shot and destroyed after it. Rockets circulate instead:
 * ShootEffect takes one from the front of the pool, its explosion halts it, and its deactivation
 * puts it at the back.
 */
#include "play/weapons/Launchers.h"

#include "data/catalogue/WeaponInfo.h"
#include "platform/particles/Particles.h"
#include "platform/physics/RigidBody.h"
#include "play/weapons/Explosion.h"
#include "play/weapons/ProjectileParts.h"

namespace dusk {

// Done at each shot, so that a reused rocket has the gun's present values.
void LauncherEffect::Arm(Object& explosive) const {
    auto& explosion = explosive.Require<Explosion>();
    explosion.m_maxDamage = gun->m_wInfo->damagePerShot();
    explosion.m_explosionScale = gun->m_wInfo->m_explosionScale;
    explosion.m_explosionRadius = gun->m_wInfo->m_explosionRadius;
}

void SluggerEffect::ShootEffect(int currAmmo, Vec3 direction) {
    Object& grenade = projectile->Instantiate();
    Arm(grenade);
    Explosion::Throw(grenade, projectilePos->position(), direction, m_speed);
    GunEffect::ShootEffect(currAmmo, direction);
}

void RPGEffect::Wake() {
    for (int i = 0; i < m_projectilesLoadCount; ++i) MakeRocket();
}

void RPGEffect::MakeRocket() {
    Object& made = projectile->Instantiate();
    made.SetActive(false);
    m_projectiles.emplace_back(made);

    auto& explosion = made.Require<Explosion>();
    explosion.AddEventExploded([](Object& spent) { spent.Require<Rocket1>().Halt(); });
    // Here the rocket becomes free again. Its m_isDestroyable must stay off, or the pool would
    // receive an object that has just been destroyed.
    explosion.AddEventDeactivated({this, [this](Object& spent) { m_projectiles.emplace_back(spent); }});
}

void RPGEffect::ShootEffect(int currAmmo, Vec3) {
    if (m_projectiles.empty()) MakeRocket();
    Object& flying = *m_projectiles.front();
    m_projectiles.pop_front();

    // The order counts. Explosion::Launch measures its distance from the position set here, and
    // Rocket1::Launch has to end the kinematic state before the body is given its velocity.
    flying.SetPosition(projectilePos->position());
    flying.SetRotation(projectilePos->rotation());
    Arm(flying);
    flying.Require<Rocket1>().Launch();
    flying.Require<Explosion>().Launch();
    flying.Require<RigidBody>().velocity = projectilePos->forward() * m_speed;

    rocket->SetActive(false);
    muzzlesmoke->Emit(1);
    Fire();
    // A squad member's reload is not shown, and neither is the next rocket of a larger magazine.
    if (!gun->m_isAni || currAmmo > 0) StartRoutine(ShowRocketAfter(gun->m_wInfo->m_waitNextShot));
}

Routine RPGEffect::ReloadEffect(int currAmmo, int storeAmmo, float time) {
    // Runs alongside the reload: in one of 3 s the rocket is back in the tube after 0.6 s. After
    // the player's last rocket this is what shows it again.
    StartRoutine(ShowRocketAfter(0.2f * time));
    return GunEffect::ReloadEffect(currAmmo, storeAmmo, time);
}

Routine RPGEffect::ShowRocketAfter(float seconds) {
    co_await Seconds(seconds);
    rocket->SetActive(true);
}

}  // namespace dusk
