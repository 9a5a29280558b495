/*
 * Checks five times a second how far the enemy is from the defence point, and switches between
 * walking and striking. Start finds the point and, in a real game, the player to hurt; the checks
 * then run until the enemy is dead. Attack and StopAttack keep m_isAttacking in step with the
 * animation.
 */
#include "play/enemies/EnemyAttack.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "play/enemies/EnemyAnim.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/EnemyMovement.h"
#include "play/session/GamePlayManager.h"
#include "play/session/PlayerHealth.h"

namespace dusk {

void EnemyAttack::Start() {
    m_enemyHealth = object().Get<EnemyHealth>();
    m_enemyMovement = object().Get<EnemyMovement>();
    m_enemyAnim = object().Get<EnemyAnim>();
    if (GamePlayManager::instance) {
        m_playerHealth = GamePlayManager::instance->m_playerHealth;
        defensePosion = GamePlayManager::m_DefensePoint->position();
        m_attackRate = Phases::m_selectedPhase->m_healthRate;
    } else if (const Object* sceneInfo = Scenes::Find("SceneInfo")) {
        defensePosion = sceneInfo->Child("SoldierPoints/DefensePoint").position();  // there is no one to hurt
    } else {
        // With no point to defend, the checks never begin.
        return;
    }
    StartRoutine(ProcAttack());
}

Routine EnemyAttack::ProcAttack() {
    while (!m_enemyHealth->m_isDead) {
        // After the end of play the loop idles, and no new strike begins.
        if (!GamePlayManager::isGamePlayEnd) CheckRange();
        co_await Seconds(0.2f);
    }
}

// The gap between the two limits prevents flipping at the edge: by default an attack begins below
// 2.2 metres and is given up only beyond 2.9, so a shove to 2.5 does not end it.
void EnemyAttack::CheckRange() {
    constexpr float kGiveUpMargin = 0.7f;  // metres beyond the range
    const float distance = glm::distance(object().position(), defensePosion);
    if (!m_isAttacking) {
        if (distance >= m_attackRange) return;
        m_enemyMovement->StopMovement();
        Attack();
    } else if (distance > m_attackRange + kGiveUpMargin) {
        StopAttack();
        if (m_enemyMovement->m_isStop) m_enemyMovement->StartMovement();
    } else if (Time::Now() - attackTime >= m_timeBetweenAttacks) {
        Attack();
    }
}

void EnemyAttack::Attack() {
    m_isAttacking = true;
    attackTime = Time::Now();
    m_enemyAnim->AttackAnim(0);
    // In a scene without a player the enemy only plays the animation.
    if (!m_playerHealth) return;

    const SoundClipPtr& clip = Random::Pick(m_attackClips);
    const int screenEffect = Random::Pick(m_attackScreenIdxs);
    // Damage lands as the animation begins; a rate of 1.5 turns 10 points into 15, and fractions
    // are cut off.
    m_playerHealth->TakeDamage(Truncate(m_attackRate * float(m_attackDamage)), clip, screenEffect, m_attackAlpha);
}

void EnemyAttack::StopAttack() {
    m_isAttacking = false;
    m_enemyAnim->StopAttack();
}

}  // namespace dusk
