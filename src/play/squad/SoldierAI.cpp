/*
 * Picks a target and then a scattered point on it for each shot. SetShootZombie sorts the living,
 * visible enemies by sector and distance and leaves its choice in m_selectedEh. GetShootPoint
 * reads that choice, settles on head or body, and keeps to it until m_selectedPart is set back to
 * undecided.
 */
#include "play/squad/SoldierAI.h"

#include "data/catalogue/SoldierInfo.h"
#include "data/catalogue/WeaponInfo.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/EnemyManager.h"
#include "play/squad/SoldierPoint.h"
#include "play/weapons/WeaponShooting.h"

namespace dusk {
namespace {

constexpr LayerMask kBlocksSight = MaskOf({Layer::Structure, Layer::Floor, Layer::Soldier});
// Scatter for each metre of distance.
constexpr float kHeadScatter = 0.01f;
constexpr float kBodyScatter = 0.02f;

}  // namespace

float SoldierAI::skillNormal() const { return float(m_sInfo->skill()) / m_maxVal; }

Vec3 SoldierAI::center1() {
    // Kept from the first call, so the eye stays put while the muzzle swings with the gun.
    if (!eye_) eye_ = Horizontal(object().position()) + kUp * m_wShooting->gunEnd().position().y;
    return *eye_;
}

void SoldierAI::SetShootZombie() {
    m_selectedEh = nullptr;
    m_distList1.clear();
    m_distList2.clear();
    for (const Ref<EnemyHealth>& enemy : EnemyManager::m_enemys) {
        if (enemy->m_isDead || !CheckPointBlank(*enemy)) continue;
        // Enemies outside the sector are considered only when the sector has none.
        const Vec3 offset = enemy->center() - center1();
        (m_soldierPoint->WithinRange(offset) ? m_distList1 : m_distList2).push_back({enemy, glm::length(offset)});
    }

    // Each in turn, nearest first, may be overlooked; the farthest never is.
    std::vector<EnemyDistanceItem>& candidates = m_distList1.empty() ? m_distList2 : m_distList1;
    std::ranges::stable_sort(candidates, {}, &EnemyDistanceItem::distance);
    for (const EnemyDistanceItem& candidate : candidates) {
        m_selectedEh = candidate.enemy;
        // A mentality of 100 stops at the nearest enemy; one of 0 never stops, so the loop ends on
        // the farthest.
        if (m_sInfo->mentality() >= Random::Int(1, m_maxVal)) break;
    }
}

bool SoldierAI::CheckPointBlank(const EnemyHealth& eh) {
    for (const float height : {eh.maxExtents().y, eh.minExtents().y}) {
        const Vec3 offset = Horizontal(eh.center()) + kUp * height - center1();
        const float distance = glm::length(offset);
        // The other end of the enemy may still be in range, so only this height is given up.
        if (distance > m_wShooting->m_wInfo->m_range) continue;

        const auto hit = Physics::CastRay({center1(), Normalized(offset)}, distance, kBlocksSight);
        // The ray ends at the point tested, so nothing behind it counts. A hit on the enemy's own
        // collider does not hide him.
        if (!hit || hit->collider->object().GetInParents<EnemyHealth>() == &eh) return true;
    }
    return false;
}

std::optional<Vec3> SoldierAI::GetShootPoint() {
    if (!m_selectedEh) return std::nullopt;
    Collider& head = *m_selectedEh->m_headCollider.at(0);
    Collider& body = *m_selectedEh->m_bodyCollider.at(0);

    // Only bullets may go for the head.
    if (m_wShooting->m_wInfo->m_projectileType != WeaponInfo::ProjectileTypeEnum::bullet) m_selectedPart = Part::body;
    if (m_selectedPart == Part::head) return CalcShootPoint(head, kHeadScatter);
    if (m_selectedPart == Part::body) return CalcShootPoint(body, kBodyScatter);

    const Vec3 headPoint = CalcShootPoint(head, kHeadScatter);
    const Vec3 bodyPoint = CalcShootPoint(body, kBodyScatter);
    // A roll of 100 shrinks to 80, so a mentality of 80 picks the head every time. At 40, a roll
    // of 51 (40.8, cut to 40) still picks it and 52 (41) does not.
    const bool daresTheHead = m_sInfo->mentality() >= Truncate(float(Random::Int(1, m_maxVal)) * 0.8f);
    m_selectedPart = daresTheHead ? Part::head : Part::body;
    return daresTheHead ? headPoint : bodyPoint;
}

Vec3 SoldierAI::CalcShootPoint(Collider& coll, float multiple) {
    const WeaponInfo& weapon = *m_wShooting->m_wInfo;
    Vec3 point = coll.bounds().center;
    const float distance = glm::distance(point, m_wShooting->gunEnd().position());
    if (weapon.m_projectileType == WeaponInfo::ProjectileTypeEnum::grenade) {
        point.y += distance * 0.02f * weapon.m_upAimRate;
    } else if (weapon.m_projectileCount <= 1) {
        // The first single shot of a burst takes the weapon's smaller range and clears the flag;
        // later ones take the other. Grenades and multiple projectiles keep the part's scatter
        // alone.
        multiple += std::exchange(m_isFirstShot, false) ? weapon.m_minShotRandomRange : weapon.m_maxShotRandomRange;
    }

    // The skill factor runs from 3.3 at skill 0 to 1.3 at 100. With skill 50, a shotgun at 20
    // metres aiming for the body strays up to 20 * 0.02 * 2.3 = 0.92 metres on each axis.
    const float spread = distance * multiple * ((1 - skillNormal()) * 2 + 1.3f);
    for (int axis = 0; axis < 3; ++axis) point[axis] += Random::Float(-spread, spread);
    return point;
}

}  // namespace dusk
