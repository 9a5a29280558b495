#pragma once

#include "play/enemies/EnemyHealth.h"
#include "play/enemies/EnemyManager.h"
#include "play/enemies/EnemyMovement.h"
#include "play/weapons/WeaponShooting.h"
#include "support/PlayTest.h"

namespace dusk {

// A play in which no enemy comes but those that the test places.
class ArenaTest : public PlayTest {
protected:
    static constexpr const char* kClerk = "Normal_man_ZombieAA_v01_Parts";

    static void HoldTheWaves() {
        EnemyManager::instance->StopRoutines();
        GamePlayManager::phasePoints.m_remainEnemy = 1000;
        MakeUnkillable();
    }

    static std::shared_ptr<const WayPoints> FirstPath() { return GamePlayManager::m_wayPointsList.begin()->second; }

    static EnemyHealth& Spawn(const std::string& name, std::shared_ptr<const WayPoints> path) {
        return EnemyManager::instance->Spawn(*Templates::Load(EnemyManager::kEnemyFolder + name), std::move(path), 1);
    }

    // One that stays where it is put, facing back along z.
    static EnemyHealth& Stand(Vec3 position, const std::string& name = kClerk) {
        const WayPoints spot{.m_spawnPoint = {.position = position, .yaw = 180, .sizeX = 0, .sizeZ = 0}};
        EnemyHealth& enemy = Spawn(name, std::make_shared<WayPoints>(spot));
        enemy.object().Require<EnemyMovement>().m_wayPointsPrefab = nullptr;
        return enemy;
    }

    // A real ray at the middle of a hit area, from two metres away in that direction.
    static void Shoot(EnemyHealth& enemy, Collider& area, int damage, int soldierKind, Vec3 from = -kForward) {
        const Ray ray{area.bounds().center + 2.0f * from, -from};
        const RayHit hit = Physics::CastRay(ray, 3, MaskOf(area.object().layer)).value();
        enemy.TakeDamage(damage, hit, ray, soldierKind, enemy.HitArea(hit));
    }
};

}  // namespace dusk
