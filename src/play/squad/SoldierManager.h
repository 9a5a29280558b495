#pragma once

#include <optional>

#include "data/player/OwnedSoldiers.h"
#include "platform/scene/Component.h"

namespace dusk {

class Animator;
class SoldierAI;
class SoldierInfo;
class SoldierPoint;
class WeaponShooting;

// Makes a squad member fight: puts the gun in his hands, turns him at the spine, and fires in bursts and pauses.
class SoldierManager : public Component {
public:
    static constexpr float m_deltaTime1 = 0.05f;  // seconds: the step of the shooting and turning loops

    Ref<WeaponShooting> m_shooting;
    Ref<Object> m_equipWeapon;
    Ref<SoldierAI> m_soldierAI;
    Ref<SoldierInfo> sInfo;

    // Once he stands at his point.
    void Init(OwnedSoldiers::Item& oSoldier, SoldierPoint& soldierPoint);
    void RotateGun(Vec3 destPoint);

private:
    void SetWeaponTransform();
    Routine ProcStart();
    Routine SoldierShoot();
    Routine FireBurst();
    Routine RotateGunLerp(Quat newRotatation, float rotateSpeed);
    void RotateSub(Quat newRotatation);

    Ref<Animator> animator;
    float m_skillWaitOffset = 0;  // seconds added to the pause after each burst
    std::optional<Quat> m_currRotatation;
    float m_rotateStartTime = 0;
};

}  // namespace dusk
