/*
 * Holds a phase's settings and answers questions about its finished waves. The constructor and the
 * setters only record the description; Phases::SetPhaseInfo later fills the open values and adds
 * waves through AddWave. The counts, names and groups are gathered afresh from the spawn points on
 * each call, so they are empty or zero until the waves are built.
 */
#include "data/phases/PhaseInfo.h"

#include <algorithm>
#include <cctype>

#include "data/phases/CateItem1.h"
#include "data/phases/MapInfos.h"

namespace dusk {
namespace {

constexpr float kTimeKeepWaveDelay = 3;
constexpr float kEliminationWaveDelay = 10;

// Searches the whole list each time, which keeps the order of first appearance. Groups are
// compared by pointer, not by their paths.
template <class T>
void AddIfNew(std::vector<T>& list, const T& value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

}  // namespace

// The lookup uses the bare map name, without the time of day. The scene info stays null when
// MapInfos has not woken or lacks the map, and SetPhaseInfo then throws.
PhaseInfo::PhaseInfo(std::string key, const std::string& mapName, const std::string& mapName1, std::string text)
    : m_sceneName(mapName1.empty() ? mapName : mapName + '_' + mapName1),
      m_key(std::move(key)),
      m_text(std::move(text)),
      sceneInfo(MapInfos::current ? MapInfos::current->GetSceneInfo(mapName) : nullptr) {}

void PhaseInfo::SetFastDogRatio(float fastRatio1, float dogRatio) {
    set_fastRatio(fastRatio1);
    set_dogRatio(dogRatio);
}

void PhaseInfo::SetLevels(int specificLevel, int waveLevel) {
    m_level = specificLevel;
    m_waveLevel = waveLevel;
}

void PhaseInfo::UpDownLevels(int addLevel, int addWaveLevel) {
    m_addLevel = addLevel;
    m_addWaveLevel = addWaveLevel;
}

void PhaseInfo::SetReward(int bonusCash, int bonusGold) {
    m_bonusCash = bonusCash;
    m_bonusGold = bonusGold;
}

EnemyWave& PhaseInfo::AddWave(float startDelay) {
    // m_playType must be settled before the first wave is added, since it picks the default.
    const float laterDelay = m_playType == playTypeEnum::timeKeep ? kTimeKeepWaveDelay : kEliminationWaveDelay;
    // Has to be worked out before emplace_back, after which the list is no longer empty.
    const float defaultDelay = m_enemyWaves.empty() ? 0 : laterDelay;
    EnemyWave& wave = m_enemyWaves.emplace_back();
    wave.m_startDelay = startDelay > 0 ? startDelay : defaultDelay;
    return wave;
}

bool PhaseInfo::isBonus() const {
    std::string title = m_text;
    // tolower is undefined for negative values, hence the cast to unsigned char.
    for (char& c : title) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The title alone is not enough: something must be lent too, so loans have to be in place
    // before the levels are derived.
    return title.find("bonus") != std::string::npos && (m_bonusEquipedWeapons || m_bonusOwnedSoldiers);
}

int PhaseInfo::enemyCount() const {
    int count = 0;
    for (const auto* point : AllSpawnPoints()) count += point->m_enemyGroup.m_totalCount;
    return count;
}

std::vector<std::string> PhaseInfo::enemyNames() const {
    std::vector<std::string> names;
    for (const auto* point : AllSpawnPoints()) {
        for (const auto& enemy : point->m_enemyGroup.m_enemys) AddIfNew(names, enemy.m_name);
    }
    return names;
}

// One of the points is the player's own.
int PhaseInfo::deploySize() const { return sceneInfo ? static_cast<int>(sceneInfo->m_soldierPoints.size()) - 1 : 0; }

int PhaseInfo::index() const {
    const std::shared_ptr<CateItem1> category = m_cate1.lock();
    // Without a living category the answer is 0, the same as for a first phase.
    return category ? static_cast<int>(category->m_phases.IndexOf(m_key)) : 0;
}

SceneInfo::Groups PhaseInfo::enemyPointGroups() const {
    SceneInfo::Groups groups;
    for (const auto* point : AllSpawnPoints()) AddIfNew(groups, point->m_ePointGroup);
    return groups;
}

EnemyTypes1 PhaseInfo::DiployedEnemyTypes1() const {
    EnemyTypes1 sum;
    for (const auto* point : AllSpawnPoints()) {
        for (const auto* item : point->enemyTypes1().items1()) sum.AddEnemyType(item->m_name, item->m_count);
    }
    return sum;
}

// The pointers lead into the wave vectors and are valid only until a wave or spawn point is added.
std::vector<const EnemyWave::SpawnPointInfo*> PhaseInfo::AllSpawnPoints() const {
    std::vector<const EnemyWave::SpawnPointInfo*> points;
    for (const EnemyWave& wave : m_enemyWaves) {
        for (const auto& point : wave.m_pointInfos) points.push_back(&point);
    }
    return points;
}

}  // namespace dusk
