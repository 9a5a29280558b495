/*
 * Detonates a launched explosive and clears it away. Launch notes the place and time of the start,
 * and from then on Frame and TriggerEnter both lead to ExecuteExplosion, where isStart lets the
 * first call through and turns later ones away until the next launch. The effect, the sound, the
 * damage and onExploded happen within that one call, while ProcRemove ends the object's use
 * m_deactivateTime later. Wake must have run before Launch, which needs its sound source and
 * scale.
 */
#include "play/weapons/Explosion.h"

#include "platform/core/Numbers.h"
#include "platform/particles/Particles.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/effects/ExplosionPool.h"
#include "play/enemies/EnemyHealth.h"
#include "play/session/GamePlayManager.h"

namespace dusk {

void Explosion::Wake() {
    m_explosionAudio = object().Get<SoundSource>();
    m_rb = object().Get<RigidBody>();
    m_initScale = object().localScale();
}

RigidBody& Explosion::Throw(Object& explosive, Vec3 position, Vec3 direction, float speed) {
    explosive.SetPosition(position);
    explosive.SetForward(direction);
    auto& body = explosive.Require<RigidBody>();
    body.velocity = Normalized(direction) * speed;

    auto& explosion = explosive.Require<Explosion>();
    // ProcRemove will destroy this object instead of hiding it.
    explosion.m_isDestroyable = true;
    explosion.Launch();
    return body;
}

void Explosion::Launch() {
    object().SetActive(true);
    // The last ProcRemove left a reused object at scale zero.
    object().SetLocalScale(m_initScale);
    m_explosionAudio->volume = GamePlayManager::instance->m_playerWeaponVolume;
    m_explosionAudio->Play(m_throwingClip);
    m_startPosition = object().position();
    m_startTime = Time::Now();
    isStart = true;
}

void Explosion::Frame() {
    // The two limits exclude each other: while m_autoExplodeDistance is above 0, m_autoExplodeTime
    // is not looked at.
    const bool isDue = m_autoExplodeDistance > 0
                           ? glm::distance(object().position(), m_startPosition) > m_autoExplodeDistance
                           : m_autoExplodeTime > 0 && Time::Now() - m_startTime > m_autoExplodeTime;
    if (isDue) ExecuteExplosion();
}

void Explosion::TriggerEnter(Collider& other) {
    const auto isOthers = [&](const std::string& name) { return LayerNamed(name) == other.object().layer; };
    if (std::ranges::any_of(m_collisionMasks, isOthers)) ExecuteExplosion();
}

void Explosion::ExecuteExplosion() {
    if (!isStart) return;
    isStart = false;

    // A little back along the flight, so that the effect is not inside what was hit.
    const Vec3 place = object().position() - (m_rb ? m_rb->velocity * 0.015f : Vec3(0));
    // The velocity has to be read before onExploded and ProcRemove can make the body kinematic. At
    // a speed of 40 the effect stands 0.6 back.
    Particles& effect = ExplosionPool::GetParticle(m_explosionParticles, place, object().rotation());
    effect.object().SetLocalScale(Vec3(m_explosionScale));
    effect.Play();
    m_explosionAudio->Play(m_explosionClip);

    DamageEnemies();
    onExploded(object());
    StartRoutine(ProcRemove());
}

void Explosion::DamageEnemies() const {
    for (const Collider* collider : Physics::OverlapSphere(object().position(), m_explosionRadius, m_enemyBodyMask)) {
        if (auto* enemy = collider->object().GetInParents<EnemyHealth>()) {
            enemy->TakeDamage(CalculateDamage(enemy->position()));
        }
    }
}

int Explosion::CalculateDamage(Vec3 targetPosition) const {
    const float distance = glm::distance(object().position(), targetPosition);
    // With a radius of 5, a target 4 away gets 1/5 + 0.3 = 0.5, so 50 of 100. The distance runs to
    // the enemy's position, not to its collider, so an enemy that reaches into the sphere from 6
    // away still gets 0.1.
    const float share = (m_explosionRadius - distance) / m_explosionRadius + 0.3f;
    return Truncate(Clamp01(share) * float(m_maxDamage));
}

// It vanishes at once, but stays for its sound.
Routine Explosion::ProcRemove() {
    if (m_rb) m_rb->SetKinematic(true);
    object().SetLocalScale(Vec3(0));
    co_await Seconds(m_deactivateTime);
    m_isDestroyable ? object().Destroy() : object().SetActive(false);
    onDeactivated(object());
}

}  // namespace dusk
