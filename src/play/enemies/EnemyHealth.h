#pragma once

#include <vector>

#include "platform/physics/Physics.h"

namespace dusk {

class EnemyAnim;
class NavAgent;
class Picture;
class RigidBody;
class Slider;
enum class HitLocation;

// All damage to an enemy passes through here. The floating bar and banners are in EnemyHealthBar.cpp.
class EnemyHealth : public Component {
public:
    int m_startingHealth = 100;
    int m_scoreValue = 100;
    float m_HeadShotRate = 3.5f;
    bool m_IsRotateByHit = true;
    std::vector<Ref<Collider>> m_headCollider;
    std::vector<Ref<Collider>> m_bodyCollider;  // the trunk first
    Ref<Object> m_ZombieHealthCanvas;           // its child "HealthUI" is the bar
    float m_ascendSpeed = 1;                    // of the banners

    bool m_isDead = false;
    int m_maxHealth = 0;
    int currentHealth = 0;
    int m_criticalChance = 10;  // a draw from 0 to 100 at or below this is critical
    Ref<NavAgent> m_nav;
    Ref<EnemyAnim> m_enemyAnim;

    void Wake() override;
    void Start() override;
    void Destroy() override;

    // These go by the hit areas as they were on waking, and cost nothing. The x offset serves for z as well.
    Vec3 position() const { return object().position(); }
    Vec3 center() const { return position() + Vec3(centerX, centerY, centerX); }
    Vec3 maxExtents() const { return position() + Vec3(maxX, maxY, maxX); }
    Vec3 minExtents() const { return position() + Vec3(minX, minY, minX); }

    // Whether the hit is a head shot.
    bool HitArea(const RayHit& hit) const;
    // A shot. soldierKind is 0 for the player and 1 for a squad member.
    void TakeDamage(int amount, const RayHit& hit, const Ray& ray, int soldierKind, bool isHeadShot);
    // Plain damage: no head shot, critical, combo, turn or hit reaction.
    void TakeDamage(int amount);
    void Death();

private:
    void SetBounds();
    void HitForward(const Ray& ray);
    HitLocation LocationOf(const RayHit& hit) const;
    void ProcHealthUI(int headShotPoint, int headShotCash, bool isHeadShot, bool isCritical, int soldierKind);
    Routine DisableCollier();
    Routine SinkAway();

    Routine ShowHealthUI();
    void KeepScreenPosition(Vec3 posion);
    Routine CriticalUIEffect();
    Routine HeadShotUIEffect(int headShotCash);
    Routine PlayBanner(Ref<Picture> banner, float y, Vec2 size);

    Ref<RigidBody> rb;
    Ref<Object> m_healthUI;
    Ref<Slider> m_zombieHealthSlider;
    float maxY = -99999, minY = 99999, centerY = 0;
    float maxX = -99999, minX = 99999, centerX = 0;
    float m_DamageTime = 0;
    bool isShowHealthUI = false;
    Vec3 m_topHealthUI;
};

}  // namespace dusk
