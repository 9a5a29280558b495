#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace dusk {

class Animator;
class EnemyMovement;

// The side of the enemy that was hit, as the enemy has it. The values are those of the parameter "HitType".
enum class HitLocation { front = 0, right = 1, left = 2 };

// Tells an enemy's animator what the enemy is doing.
class EnemyAnim : public Component {
public:
    struct WalkAnimData {
        float degree = 0;         // the body's yaw in this walk
        float animSppedRate = 1;  // animator speed for each metre a second
    };

    Ref<Animator> m_animator;
    Ref<Object> m_bodyTransform;  // optional
    float m_animSpeedRate = 2.15f;
    int m_walkKind = 0;  // 0: any walk; otherwise that one, counted from 1
    std::vector<WalkAnimData> m_walkAnimDatas;

    int m_walkingType = 0;
    int m_attackType = 0;
    int m_deathType = 0;
    float m_hitType = 0;
    bool m_isHitAni = false;

    void Start() override;
    void Frame() override;

    void StartWalkingAnim();
    void StopWalkingAnim();
    void SetAnimSpeed(float speed);
    // Ignored while a reaction plays.
    void HitAnim(bool isHeadShot, HitLocation location);
    // For both, kind 0 is any variant; otherwise that one, counted from 1.
    void AttackAnim(int kind);
    void DeathAnim(int kind);
    void StopAttack();
    // Freezes it.
    void EndAnim();

private:
    Routine ProcHitAnim(bool isHeadShot, HitLocation location);
    void FaceCamera();

    // Each sets the parameters that name one variant, for controllers that do not go by its number.
    void _StartWalkingAnim1();
    void _StopWalkingAnim1();
    void _AttackAnim1();
    void _DeathAnim1();

    Ref<EnemyMovement> m_move;
    float pace_ = 0;
    bool isDead_ = false;
};

}  // namespace dusk
