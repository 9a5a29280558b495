#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace dusk {

class Collider;
class EnemyHealth;
class SoldierInfo;
class SoldierPoint;
class WeaponShooting;

// A squad member's judgement: whom to shoot, by his mentality, and how well, by his skill.
class SoldierAI : public Component {
public:
    enum class Part { undecided = 0, head = 1, body = 2 };

    static constexpr int m_maxVal = 100;  // the scale of mentality and skill

    Ref<SoldierInfo> m_sInfo;
    Ref<WeaponShooting> m_wShooting;
    Ref<SoldierPoint> m_soldierPoint;

    // These hold for one burst.
    Ref<EnemyHealth> m_selectedEh;
    Part m_selectedPart = Part::undecided;
    bool m_isFirstShot = false;

    // 0 to 1.
    float skillNormal() const;

    // Chooses m_selectedEh, or none.
    void SetShootZombie();
    // Whether the enemy's top or bottom is in range and in sight.
    bool CheckPointBlank(const EnemyHealth& eh);
    // The next point to aim at, scatter included. None when the target's object is gone.
    std::optional<Vec3> GetShootPoint();

private:
    struct EnemyDistanceItem {
        EnemyHealth* enemy;
        float distance;
    };

    // The eye: above his feet at the height of the muzzle, when first asked.
    Vec3 center1();
    Vec3 CalcShootPoint(Collider& coll, float multiple);

    std::optional<Vec3> eye_;
    std::vector<EnemyDistanceItem> m_distList1;  // inside his sector
    std::vector<EnemyDistanceItem> m_distList2;  // outside it
};

}  // namespace dusk
