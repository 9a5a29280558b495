#pragma once

#include <vector>

#include "platform/audio/Sound.h"

namespace dusk {

class EnemyAnim;
class EnemyHealth;
class EnemyMovement;
class PlayerHealth;

// Strikes the player for as long as the enemy stands near the defence point.
class EnemyAttack : public Component {
public:
    float m_timeBetweenAttacks = 3;  // seconds
    int m_attackDamage = 10;         // before the phase's rate
    float m_attackRange = 2.2f;      // metres
    std::vector<SoundClipPtr> m_attackClips;
    std::vector<int> m_attackScreenIdxs;  // values of HitOverlay
    float m_attackAlpha = 1;

    bool m_isAttacking = false;

    void Start() override;

    void Attack();
    void StopAttack();

private:
    Routine ProcAttack();
    void CheckRange();

    float m_attackRate = 0;
    float attackTime = 0;
    Vec3 defensePosion;
    Ref<PlayerHealth> m_playerHealth;
    Ref<EnemyHealth> m_enemyHealth;
    Ref<EnemyMovement> m_enemyMovement;
    Ref<EnemyAnim> m_enemyAnim;
};

}  // namespace dusk
