/*
 * Sets up a squad member and then runs him by routines. Init wires gun, animator and SoldierAI
 * together and starts ProcStart, which starts the endless loop of SoldierShoot. Each round asks
 * SoldierAI for a target, and FireBurst asks it for one point after another, handing them to
 * WeaponShooting and to RotateGun. Turning runs in routines of its own beside the shooting, and
 * they share m_currRotatation and m_rotateStartTime.
 */
#include "play/squad/SoldierManager.h"

#include <fmt/core.h>

#include "data/catalogue/SoldierInfo.h"
#include "data/catalogue/WeaponInfo.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "play/enemies/EnemyHealth.h"
#include "play/session/GamePlayManager.h"
#include "play/squad/SoldierAI.h"
#include "play/squad/SoldierPoint.h"
#include "play/weapons/GenericShooter.h"
#include "play/weapons/WeaponShooting.h"

namespace dusk {

void SoldierManager::Init(OwnedSoldiers::Item& oSoldier, SoldierPoint& soldierPoint) {
    animator = object().GetInChildren<Animator>();
    sInfo = object().Require<SoldierInfo>();
    sInfo->m_xp = oSoldier.xp;
    sInfo->set_upgradeLevel(oSoldier.upgradeLevel);

    m_shooting = object().Require<WeaponShooting>();
    // Must precede the lines below, which use the gun and genericShooter.
    m_shooting->Init({oSoldier.equipedWeapon()}, WeaponShooting::kSquadMember);
    if (m_shooting->genericShooter->m_SoldierAC) animator->SetController(m_shooting->genericShooter->m_SoldierAC);
    animator->SetTrigger("Aim");
    SetWeaponTransform();

    m_soldierAI = object().Require<SoldierAI>();
    m_soldierAI->m_soldierPoint = soldierPoint;
    m_soldierAI->m_sInfo = sInfo;
    m_soldierAI->m_wShooting = m_shooting;
    // Needs m_sInfo set above, since skillNormal reads it. Skill 100 adds nothing, skill 40 adds
    // 1.8 seconds and skill 0 adds 3.
    m_skillWaitOffset = (1 - m_soldierAI->skillNormal()) * 3;
    StartRoutine(ProcStart());
}

// The hand point has the member's own axes once he aims, so the gun ends up pointing where he faces.
void SoldierManager::SetWeaponTransform() {
    m_equipWeapon = m_shooting->m_selectedGun;
    m_equipWeapon->SetParent(sInfo->m_equipPoint, false);
    m_equipWeapon->SetLocalRotation(Quat());
    // Measured after the rotation is cleared, because turning the gun moves its grip. Shifting the
    // whole gun by this gap lays the grip on the hand.
    const Vec3 gripToHand = sInfo->m_equipPoint->position() - m_shooting->genericShooter->m_equipPoint->position();
    m_equipWeapon->SetPosition(m_equipWeapon->position() + gripToHand);
}

Routine SoldierManager::ProcStart() {
    co_await Seconds(0.4f);  // he raises the gun
    // Not awaited: the shooting runs alongside while the animator has its last half second.
    StartRoutine(SoldierShoot());
    co_await Seconds(0.5f);
    animator->SetEnabled(false);  // from here on only the spine turns
}

Routine SoldierManager::SoldierShoot() {
    while (true) {
        // The loop only idles here and never ends by itself, so he resumes once both conditions
        // are false.
        if (GamePlayManager::isGamePlayEnd || m_shooting->m_isWating) {
            co_await Seconds(m_deltaTime1);
            continue;
        }
        m_soldierAI->SetShootZombie();
        if (m_soldierAI->m_selectedEh) {
            co_await FireBurst();
            // With skill 40 the pause lasts from 1.95 to 3.31 seconds.
            co_await Seconds(Random::Float(0.15f, 1.51f) + m_skillWaitOffset);
        } else {
            co_await Seconds(Random::Float(0.32f, 1.38f));
        }
    }
}

// He keeps firing at a target that has died, until the burst is over.
Routine SoldierManager::FireBurst() {
    constexpr float kTriggerPull = 0.1f;  // seconds, for a gun that fires once a pull
    RotateGun(m_soldierAI->m_selectedEh->center());
    const float length = Random::Float(0.1f, 1.53f);
    // Both must be reset before the first GetShootPoint, so that each burst chooses its part anew
    // and opens with the first-shot scatter.
    m_soldierAI->m_selectedPart = SoldierAI::Part::undecided;
    m_soldierAI->m_isFirstShot = true;

    for (float elapsed = 0; elapsed < length; elapsed += m_deltaTime1) {
        const std::optional<Vec3> point = m_soldierAI->GetShootPoint();
        if (!point) break;
        RotateGun(*point);
        m_shooting->m_aimDerctionPoint = *point;
        // Set after the aim point, so the gun is not triggered with the last one.
        m_shooting->m_isTriger = true;
        if (m_shooting->m_isWating) break;

        // Each pull counts 0.1 seconds plus the release, and the loop adds its step. With a length
        // of 1 and releases of 0.4, a pass takes 0.55, so he fires twice.
        if (m_shooting->m_wInfo->speed() <= 0) {
            co_await Seconds(kTriggerPull);
            m_shooting->m_isTriger = false;
            const float release = Random::Float(0.3f, 0.5f);
            co_await Seconds(release);
            elapsed += kTriggerPull + release;
        }
        co_await Seconds(m_deltaTime1);
    }
    // Every way out of the loop passes here, or the gun would keep firing through the pause.
    m_shooting->m_isTriger = false;
}

void SoldierManager::RotateGun(Vec3 destPoint) {
    StartRoutine(RotateGunLerp(LookingAlong(destPoint - m_shooting->gunEnd().position()), 6));
}

Routine SoldierManager::RotateGunLerp(Quat newRotatation, float rotateSpeed) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit is
    // about 0.16 degrees.
    while (!m_currRotatation || std::abs(glm::dot(*m_currRotatation, newRotatation)) <= 0.999999f) {
        const float startedAt = m_rotateStartTime = Time::Now();
        // Covers 0.05 * 6 = 0.3 of the remaining turn per step. The very first turn has no start
        // to blend from and goes straight to its goal.
        m_currRotatation = Blend(m_currRotatation.value_or(newRotatation), newRotatation, m_deltaTime1 * rotateSpeed);
        RotateSub(*m_currRotatation);
        co_await Seconds(m_deltaTime1);

        // A newer turn has written its own time meanwhile, so this one gives way instead of
        // pulling against it.
        const bool takenOver = m_rotateStartTime != startedAt;
        if (takenOver || m_shooting->m_isWating) co_return;
    }
}

void SoldierManager::RotateSub(Quat newRotatation) {
    constexpr float kMaxTwist = 30;  // degrees between the gun and the legs
    const Vec3 gunDirection = m_shooting->gunEnd().forward();
    const Vec3 spineDirection = sInfo->m_spine->forward();
    if (animator->enabled()) {
        Log::Info(fmt::format("spineDir x = {}, y = {}, z = {}", spineDirection.x, spineDirection.y, spineDirection.z));
    }

    const float twist = WrapSigned(YawOf(gunDirection) - YawOf(object().forward()));
    // Only what exceeds the limit turns the body: a twist of 45 degrees turns it by 15, and one of
    // -20 leaves it alone.
    const float excess = twist - std::clamp(twist, -kMaxTwist, kMaxTwist);
    if (excess != 0) object().SetRotation(AroundAxis(kUp, excess) * object().rotation());
    // The gun hangs from the spine, so the turn that brings the gun to its goal is applied to the
    // spine. Both directions were read before the body turned.
    sInfo->m_spine->SetForward(TurnBetween(gunDirection, newRotatation * kForward) * spineDirection);
}

}  // namespace dusk
