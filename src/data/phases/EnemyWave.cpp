/*
 * Splits a wave's power over its spawn points and turns each point's counts into a queue of enemy
 * templates. Points are added first and take over the exclusions of their group;
 * SetSpawnPointInitPower then divides what the wave's own counts cost. SetEnemyGroups needs counts
 * in each point's mix, and builds the queues from which RandomSpawnEnemyName hands out one
 * template at a time.
 */
#include "data/phases/EnemyWave.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace dusk {
namespace {

using EnemyGroup = EnemyWave::SpawnPointInfo::EnemyGroup;

float DrawWeight(const SceneInfo::EnemyPointGroup& group) {
    // Tested first, so a group that excludes both big and giant weighs 0.5, not 0.7.
    if (group.isExcludeBig()) return 0.5f;
    if (group.isExcludeGiant()) return 0.7f;
    return Random::Float(1, 1.5f);
}

}  // namespace

const std::map<std::string_view, std::vector<std::string>> EnemyTemplateNames = {
    {"small",
     {"Normal_man_ZombieAA_v01_Parts", "Normal_man_ZombieAA_v02_Parts", "Normal_woman_ZombieAD_A_Parts",
      "Normal_woman_small_ZombieAEv1_parts"}},
    {"big", {"Strong_Slow_man_ZombieABv2_Parts", "Strong_Slow_woman_ZombieAEv2_parts"}},
    {"giant", {"Giant_ZombieABv1_Parts"}},
    {"fast", {"Fast_Zombie1_1", "Fast_Zombie2_1"}},
    {"dog", {"DobermanZombie1"}},
};

void EnemyGroup::Add(const std::string& enemyName, std::string_view enemyType1, int count) {
    const auto enemy = std::ranges::find(m_enemys, enemyName, &Enemy::m_name);
    if (enemy == m_enemys.end()) {
        m_enemys.push_back({enemyName, std::string(enemyType1), count, count});
    } else {
        // The remaining count is not raised here; RandomSpawnEnemyName copies it from m_count when
        // a run starts.
        enemy->m_count += count;
    }
    m_totalCount += count;
}

void EnemyGroup::SetEnemyGroup() {
    m_enemys.clear();
    m_totalCount = 0;
    for (const EnemyTypes1::Item* item : enemyTypes1.items1()) {
        // A type without templates is skipped, since at() would throw for it.
        if (!EnemyTemplateNames.contains(item->m_name)) continue;
        const std::vector<std::string>& names = EnemyTemplateNames.at(item->m_name);
        for (int i = 0; i < item->m_count; ++i) Add(Random::Pick(names), item->m_name, 1);
    }
}

EnemyGroup::Enemy* EnemyGroup::PickNext() {
    if (m_remainCount <= 0) return nullptr;
    for (Enemy& enemy : m_enemys) {
        if (enemy.m_type == "giant" && enemy.m_remainCount > 0) return &enemy;
    }

    // Each template weighs as much as it has enemies left. With 3, 1 and 2 left, a draw of 4
    // passes the first (1 remains) and the second (0 remains) and picks the third. This needs
    // m_remainCount to equal the sum of the templates' remaining counts.
    int draw = Random::Int(0, m_remainCount - 1);
    for (Enemy& enemy : m_enemys) {
        if (draw < enemy.m_remainCount) return &enemy;
        draw -= enemy.m_remainCount;
    }
    return nullptr;
}

std::optional<std::string> EnemyGroup::RandomSpawnEnemyName() {
    if (!m_isStarted) {
        m_remainCount = m_totalCount;
        for (Enemy& enemy : m_enemys) enemy.m_remainCount = enemy.m_count;
        m_isStarted = true;
    }

    Enemy* next = PickNext();
    if (next) {
        --next->m_remainCount;
        --m_remainCount;
    }
    // The group completes together with its last enemy, not one call later. An empty group
    // completes at once and returns no name.
    if (!next || m_remainCount == 0) {
        m_isCompleted = true;
        m_isStarted = false;
    }
    return next ? std::optional(next->m_name) : std::nullopt;
}

EnemyWave::SpawnPointInfo::SpawnPointInfo(SceneInfo::GroupPtr ePointGroup, float firstDelay, float spawnTime,
                                          float speedRate)
    : m_enemyGroup(firstDelay, spawnTime, speedRate), m_ePointGroup(std::move(ePointGroup)) {
    // Reads the member because the parameter has been moved from. RatioNormal uses these flags, so
    // they must be in place before shares become counts.
    enemyTypes1().m_big.m_isExclude = m_ePointGroup->isExcludeBig();
    enemyTypes1().m_giant.m_isExclude = m_ePointGroup->isExcludeGiant();
    enemyTypes1().m_fast.m_isExclude = m_ePointGroup->isExcludeFast();
    enemyTypes1().m_dog.m_isExclude = m_ePointGroup->isExcludeDog();
}

void EnemyWave::AddPointInfo(SceneInfo::GroupPtr ePointGroup, float firstDelay, float spawnTime, float speedRate) {
    m_pointInfos.emplace_back(std::move(ePointGroup), firstDelay, spawnTime, speedRate);
}

void EnemyWave::SetSpawnPointInitPower() {
    float totalWeight = 0;
    for (SpawnPointInfo& point : m_pointInfos) {
        point.enemyTypes1().m_ratioNormal1 = DrawWeight(*point.m_ePointGroup);
        totalWeight += point.enemyTypes1().m_ratioNormal1;
    }
    // Weights 0.5, 0.7 and 1.2 add up to 2.4, so the last point gets half the power.
    for (SpawnPointInfo& point : m_pointInfos) point.enemyTypes1().m_ratioNormal1 /= totalWeight;

    std::vector<EnemyTypes1*> mixes;
    // Ascending order puts the largest share last, where SharePower leaves the remainder from
    // rounding.
    for (SpawnPointInfo* point : pointInfos_SortByRatio()) mixes.push_back(&point->enemyTypes1());
    enemyTypes1.SharePower(mixes);
}

void EnemyWave::SetEnemyGroups() {
    for (SpawnPointInfo& point : m_pointInfos) point.m_enemyGroup.SetEnemyGroup();
}

// The pointers lead into m_pointInfos, so a later AddPointInfo can invalidate them. Points with
// equal shares keep their order.
std::vector<EnemyWave::SpawnPointInfo*> EnemyWave::pointInfos_SortByRatio() {
    std::vector<SpawnPointInfo*> sorted;
    for (SpawnPointInfo& point : m_pointInfos) sorted.push_back(&point);
    std::ranges::stable_sort(sorted, {}, [](SpawnPointInfo* point) { return point->enemyTypes1().m_ratioNormal1; });
    return sorted;
}

}  // namespace dusk
