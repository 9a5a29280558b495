/*
 * Translates walking, hits, attacks and death into animator parameters. Each action picks a
 * variant, stores its number and sets it as a float, then sets the named parameters that some
 * variants also have. Walking variants are chosen once on starting, attack and death variants at
 * each call. The animator's speed is shared by these actions, so the last one to set it wins.
 */
#include "play/enemies/EnemyAnim.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "play/enemies/EnemyMovement.h"
#include "play/enemies/PlayCamera.h"

namespace dusk {
namespace {

// Turns a kind counted from 1 into an index from 0: kind 3 gives 2, and kind 0 gives a random
// index below variantCount.
int ChooseVariant(int kind, int variantCount) {
    const int drawn = Random::Int(0, variantCount - 1);
    return kind <= 0 ? drawn : kind - 1;
}

}  // namespace

void EnemyAnim::Start() {
    m_move = object().Get<EnemyMovement>();
    // Without walk data there are still two walks, the ones with named parameters.
    const int walkCount = m_walkAnimDatas.empty() ? 2 : int(m_walkAnimDatas.size());
    m_walkingType = ChooseVariant(m_walkKind, walkCount);
    // It may have been killed in the frame in which it was spawned.
    if (!isDead_) StartWalkingAnim();
}

// The walk keeps step with the ground really covered, so that feet do not slide when a crowd holds the enemy back.
void EnemyAnim::Frame() {
    constexpr float kResponse = 12;  // per second
    // At 60 frames a second this closes a fifth of the gap each frame, which smooths sudden
    // changes of pace.
    pace_ = Lerp(pace_, m_move->pace(), kResponse * Time::Delta());
    m_animator->SetFloat("Pace", pace_);
}

void EnemyAnim::StartWalkingAnim() {
    if (!m_walkAnimDatas.empty()) {
        // A fixed kind may exceed the list: kind 5 with three entries gives index 4, which falls
        // back to the first walk.
        if (m_walkingType >= std::ssize(m_walkAnimDatas)) m_walkingType = 0;
        const WalkAnimData& walk = m_walkAnimDatas[m_walkingType];
        m_animSpeedRate = walk.animSppedRate;
        if (m_bodyTransform) {
            const Vec3 angles = m_bodyTransform->localEuler();
            m_bodyTransform->SetLocalEuler({angles.x, walk.degree, angles.z});
        }
    }
    m_animator->SetFloat("WalkingType", float(m_walkingType));
    m_animator->SetBool("IsDeath", false);
    m_animator->SetBool("IsWalking", true);
    _StartWalkingAnim1();
}

void EnemyAnim::_StartWalkingAnim1() {
    // Only the first two walks have a parameter of their own; the others go by number alone.
    if (m_walkingType > 1) return;
    m_animator->SetBool("IsWalking1", m_walkingType == 0);
    m_animator->SetBool("IsWalking2", m_walkingType == 1);
}

void EnemyAnim::StopWalkingAnim() {
    m_animator->SetBool("IsWalking", false);
    _StopWalkingAnim1();
}

void EnemyAnim::_StopWalkingAnim1() {
    if (m_walkingType == 0) m_animator->SetBool("IsWalking1", false);
    if (m_walkingType == 1) m_animator->SetBool("IsWalking2", false);
}

// The rate converts metres a second into animator speed: at 2.15, a speed of 0.5 plays at 1.075.
void EnemyAnim::SetAnimSpeed(float speed) { m_animator->speed = m_animSpeedRate * speed; }

void EnemyAnim::HitAnim(bool isHeadShot, HitLocation location) {
    if (!m_isHitAni) StartRoutine(ProcHitAnim(isHeadShot, location));
}

Routine EnemyAnim::ProcHitAnim(bool isHeadShot, HitLocation location) {
    constexpr float kHeadHit = 3;
    m_isHitAni = true;
    // A slight variation keeps repeated hits from looking alike.
    m_animator->speed = Random::Float(0.9f, 1.1f);
    m_hitType = isHeadShot ? kHeadHit : float(location);
    if (location == HitLocation::front) m_hitType = float(Random::Int(0, 1)) / 2;
    m_animator->SetFloat("HitType", m_hitType);
    m_animator->SetTrigger("Hit");
    // The pause runs on the movement component, and only if the enemy has already been set moving.
    if (m_move && m_move->m_isStart) m_move->StartRoutine(m_move->ProcPauseMovement());

    // For this second m_isHitAni makes HitAnim ignore further hits, so rapid fire does not restart
    // the reaction.
    co_await Seconds(1);
    m_isHitAni = false;
}

void EnemyAnim::AttackAnim(int kind) {
    FaceCamera();
    StopWalkingAnim();
    // The third variant, index 2, has no trigger of its own in _AttackAnim1.
    m_attackType = ChooseVariant(kind, 3);
    m_animator->speed = 1;
    m_animator->SetBool("Attacking", true);
    m_animator->SetFloat("AttackType", float(m_attackType));
    m_animator->SetTrigger("Attack");
    _AttackAnim1();
}

void EnemyAnim::_AttackAnim1() {
    if (m_attackType == 0) m_animator->SetTrigger("Attack01");
    if (m_attackType == 1) m_animator->SetTrigger("Attack02");
}

void EnemyAnim::FaceCamera() {
    Vec3 forward = PlayCamera().object().position() - object().position();
    // Keeping its own vertical part stops the enemy from tilting up or down towards the camera.
    forward.y = object().forward().y;
    object().SetForward(forward);
    if (m_bodyTransform) m_bodyTransform->SetForward(forward);
}

void EnemyAnim::StopAttack() { m_animator->SetBool("Attacking", false); }

void EnemyAnim::DeathAnim(int kind) {
    // Start reads this, so an enemy killed before it starts does not get up and walk.
    isDead_ = true;
    m_animator->SetBool("IsDeath", true);
    StopWalkingAnim();
    m_deathType = ChooseVariant(kind, 4);
    m_animator->speed = 1;
    m_animator->SetFloat("DeathType", float(m_deathType));
    m_animator->SetTrigger("Die");
    _DeathAnim1();
}

void EnemyAnim::_DeathAnim1() {
    if (m_deathType == 0) m_animator->SetTrigger("DeathSlow");
    // Two variants share a trigger, and the fourth, index 3, has none.
    if (m_deathType == 1 || m_deathType == 2) m_animator->SetTrigger("DeathBackwards");
}

void EnemyAnim::EndAnim() { m_animator->speed = 0; }

}  // namespace dusk
