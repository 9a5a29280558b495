/*
 * Drives the enemies in a scene by buttons and by shots at the pointer. Start ties named buttons
 * to actions, and Bind makes a click run its action on each EnemyAnim. Frame lets a held pointer
 * shoot again once wait1 has passed, and Shoot casts a ray, reports the hit to the enemy and shows
 * an effect where it landed.
 */
#include "play/debug/EnemyTest1.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "play/debug/TestEnemyEffect.h"
#include "play/enemies/EnemyAnim.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/EnemyMovement.h"
#include "play/weapons/WeaponShooting.h"

namespace dusk {
namespace {

constexpr float kShotRange = 20;

// In the game an enemy neither changes its walk nor rises again, so its animator has no way to do either.
void StandUp(EnemyAnim& anim) { anim.m_animator->Rebind(); }

}  // namespace

void EnemyTest1::Start() {
    m_camera1 = Camera::Main();
    for (int kind = 1; kind <= 6; ++kind) {
        Bind("btnWalk" + std::to_string(kind), [kind](EnemyAnim& anim, EnemyMovement&) {
            StandUp(anim);
            // Walking types count from 0, while the attack and death numbers are passed on from 1
            // as on the buttons.
            anim.m_walkingType = kind - 1;
            anim.StartWalkingAnim();
        });
    }
    const auto bindActs = [this](const std::string& name, int count, void (EnemyAnim::*act)(int)) {
        for (int kind = 1; kind <= count; ++kind) {
            // The kind and the member pointer are copied into the action, since it is called after
            // this loop has ended.
            Bind(name + std::to_string(kind), [kind, act](EnemyAnim& anim, EnemyMovement& movement) {
                StandUp(anim);
                (anim.*act)(kind);
                movement.StopMovement();
            });
        }
    };
    bindActs("btnAttack", 2, &EnemyAnim::AttackAnim);
    bindActs("btnDeath", 3, &EnemyAnim::DeathAnim);
    Bind("btnStop", [](EnemyAnim&, EnemyMovement& movement) { movement.StopMovement(); });
    Bind("btnStart", [](EnemyAnim& anim, EnemyMovement& movement) {
        StandUp(anim);
        movement.StartMovement();
    });
}

void EnemyTest1::Bind(const std::string& button, const std::function<void(EnemyAnim&, EnemyMovement&)>& action) {
    object().Descendant(button).Require<Button>().onClick.Add([action] {
        // Looked up at each click, so enemies that appeared after Start take part too.
        for (EnemyAnim* anim : Scenes::FindAll<EnemyAnim>()) action(*anim, anim->object().Require<EnemyMovement>());
    });
}

// A finger counts as the mouse.
void EnemyTest1::Frame() {
    if (Input::Pointers().empty() || Time::Now() - m_shootTime < wait1) return;
    const Touch& pointer = Input::Pointers().front();
    // Just the first pointer is looked at, and one that went down on the interface does not shoot,
    // so pressing a test button fires nothing.
    if (pointer.isOver() || Ui::OwnsFinger(pointer.fingerId)) return;
    m_shootTime = Time::Now();
    Shoot(pointer.position);
}

void EnemyTest1::Shoot(Vec2 screenPoint) const {
    const Ray ray = m_camera1->RayThrough(screenPoint);
    const std::optional<RayHit> hit = Physics::CastRay(ray, kShotRange, WeaponShooting::m_layermask);
    // The collider may sit on a part of the body, so the health is looked for up through its
    // parents.
    auto* enemy = hit ? hit->collider->object().GetInParents<EnemyHealth>() : nullptr;
    if (!enemy) return;

    enemy->TakeDamage(0, *hit, ray, WeaponShooting::kSquadMember, false);
    if (enemy->HitArea(*hit)) {
        TestEnemyEffect::HeadShotEffect(*hit);
    } else {
        TestEnemyEffect::BodyShotEffect(*hit);
    }
}

}  // namespace dusk
