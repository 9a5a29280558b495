// Spreads a phase's enemy mix over its waves, and each wave's over its spawn points.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "data/phases/Phases.h"
#include "data/saves/Functions1.h"
#include "platform/core/Random.h"

namespace dusk {
namespace {

using Item = EnemyTypes1::Item;
using PerWave = std::array<float, 4>;

// Relative weights by wave. There are four, so FillWaves throws on a fifth wave.
constexpr PerWave kRisingWeights = {1, 1.3f, 1.9f, 2.5f};
constexpr PerWave kFlatWeights = {1, 1, 1.2f, 1.2f};
constexpr PerWave kEliminationSpawnTimes = {3.1f, 2.9f, 2.7f, 2.1f};
constexpr PerWave kTimeKeepSpawnTimes = {2.9f, 2.9f, 2.9f, 2.7f};

bool IsTimeKeep(const PhaseInfo& pi) { return pi.m_playType == PhaseInfo::playTypeEnum::timeKeep; }

void SetSpawnTimes(PhaseInfo& pi) {
    if (pi.m_spawnTimes.empty()) {
        // Spawns come faster as the wave level grows: level 4 gives 0.92 * 0.5 + 0.8 = 1.26, so
        // the first elimination wave waits about 3.9 seconds. From level 50 on the factor stays at
        // 0.8.
        const float factor = std::max(static_cast<float>(50 - pi.m_waveLevel) * 0.02f, 0.f) * 0.5f + 0.8f;
        for (const float time : IsTimeKeep(pi) ? kTimeKeepSpawnTimes : kEliminationSpawnTimes) {
            pi.m_spawnTimes.push_back(time * factor);
        }
        return;
    }

    // Zeros stay in the phase's list, because a time's position is its wave number; only the note
    // leaves them out.
    for (float& time : pi.m_spawnTimes) time = std::max(time, 0.f);
    std::vector<float> positive = pi.m_spawnTimes;
    std::erase(positive, 0.f);
    pi.m_tag1 += fmt::format("{}spawnTimes: {}", pi.m_tag1.empty() ? "" : " | ", fmt::join(positive, ", "));
}

void AddWavesOfPattern(PhaseInfo& pi) {
    if (pi.m_waveWay1.empty()) pi.m_waveWay1 = "3:3:3";
    std::istringstream pattern(pi.m_waveWay1);
    for (std::string thirds; std::getline(pattern, thirds, ':');) {
        // A wave delay of 0 or less reaches AddWave unchanged and becomes the default there.
        EnemyWave& wave = pi.AddWave(pi.m_enemyWaves.empty() ? 0 : pi.m_waveDelay);
        // "2" makes 2/3 of the groups active. stoi throws on a part that does not start with a
        // number.
        wave.m_activePointRatio1 = static_cast<float>(std::stoi(thirds)) / 3;
    }
    pi.m_enemyWaves.back().m_isWarning = true;
}

void FillWaves(PhaseInfo& pi) {
    // Three waves get about 24%, 31% and 45% of the power with rising weights, but 31%, 31% and
    // 38% with flat ones.
    const PerWave& weights = IsTimeKeep(pi) || pi.m_sortBig == -1 ? kFlatWeights : kRisingWeights;
    std::vector<EnemyTypes1*> mixes;
    float totalWeight = 0;
    for (EnemyWave& wave : pi.m_enemyWaves) {
        totalWeight += weights.at(mixes.size());
        mixes.push_back(&wave.enemyTypes1);
    }
    for (size_t i = 0; i < mixes.size(); ++i) mixes[i]->m_ratioNormal1 = weights[i] / totalWeight;

    // The wave ratios must be set before the power is shared, and the power shared before enemies
    // are dealt, since dealing looks at what remains of each budget.
    pi.enemyTypes1.SharePower(mixes);
    Phases::DiployEnemyTypes(pi.enemyTypes1, mixes, pi.m_sortBig, pi.m_sortFast);
}

// A wave on a single group never comes from where the wave before it began.
std::vector<int> DrawGroups(float share, int groupCount, const std::vector<int>& previous) {
    const float exact = share * static_cast<float>(groupCount);
    int count = static_cast<int>(exact);
    // Rounds up only past a tenth, so float error on an exact share adds no group: a third of 4
    // groups is 1.33 and gives 2, a third of 6 gives 2.
    if (exact - static_cast<float>(count) > 0.1f) ++count;

    std::vector<int> drawn = Functions1::SuffleRandomInt(0, groupCount - 1, std::clamp(count, 1, groupCount), false);
    // Steps to the next index, wrapping at the end. On a map with a single group this leads back
    // to the same one.
    if (drawn.size() == 1 && !previous.empty() && drawn[0] == previous[0]) drawn[0] = (drawn[0] + 1) % groupCount;
    return drawn;
}

void AddSpawnPoints(PhaseInfo& pi) {
    const SceneInfo::Groups groups = pi.sceneInfo->GroupsOf(pi.m_pointType1);
    const int groupCount = static_cast<int>(groups.size());
    const std::vector<int>& fixed = pi.selectedSpawnPointGroupIndexs;
    // Covers both cases: drawing needs at least one group, and fixed indexes need the highest of
    // them to exist.
    if (groupCount <= (fixed.empty() ? 0 : std::ranges::max(fixed))) {
        throw std::runtime_error(fmt::format("The map of {} has too few groups of point type {}", pi.m_sceneName,
                                             static_cast<int>(pi.m_pointType1)));
    }

    std::vector<int> chosen;
    for (size_t i = 0; i < pi.m_enemyWaves.size(); ++i) {
        EnemyWave& wave = pi.m_enemyWaves[i];
        // `chosen` carries over from wave to wave, so that DrawGroups can compare with the one
        // before.
        chosen = fixed.empty() ? DrawGroups(wave.m_activePointRatio1, groupCount, chosen) : fixed;
        for (const int index : chosen) {
            // at() throws when a given list of spawn times is shorter than the list of waves.
            wave.AddPointInfo(groups[index], 0, pi.m_spawnTimes.at(i), groups[index]->isExcludeBig() ? 0.8f : 1);
        }
    }
}

void FillSpawnPoints(EnemyWave& wave) {
    std::vector<EnemyTypes1*> mixes;
    for (auto& point : wave.m_pointInfos) mixes.push_back(&point.enemyTypes1());
    // The points need their power before the dealing, and the enemy groups come last because they
    // depend on the dealt counts.
    wave.SetSpawnPointInitPower();
    Phases::DiployEnemyTypes(wave.enemyTypes1, mixes, 0, 0);
    wave.SetEnemyGroups();
}

std::vector<const Item*> DealingOrder(const EnemyTypes1& source, int bigSort, int fastSort) {
    std::vector<const Item*> order{&source.m_giant, &source.m_big, &source.m_fast, &source.m_crawl, &source.m_small};
    const auto move = [&order](const Item* item, int sort) {
        if (sort == 0) return;
        std::erase(order, item);
        order.insert(sort > 0 ? order.begin() : order.end(), item);
    };
    // Big moves after fast and so gets the outer place when both go the same way: 1 and 1 give
    // big, fast, giant, crawl, small; -1 and -1 give giant, crawl, small, fast, big.
    move(&source.m_fast, fastSort);
    move(&source.m_big, bigSort);
    return order;
}

// Dogs that no target accepts are dropped.
void DealDogs(int dogs, const std::vector<EnemyTypes1*>& targets) {
    // Deals one dog at a time, starting from the last target: 5 dogs over 3 targets give the last
    // two 2 each and the first 1.
    std::vector<EnemyTypes1*> accepting(targets.rbegin(), targets.rend());
    std::erase_if(accepting, [](const EnemyTypes1* target) { return target->m_dog.m_isExclude; });
    if (accepting.empty()) return;
    for (int i = 0; i < dogs; ++i) ++accepting[i % accepting.size()]->m_dog.m_count;
}

// Half to all of what is left (all, for the last type), or as many as use up the target's power.
int DrawBatch(int left, float unitPower, float room, bool isLastType) {
    int batch = left;
    // The 1 added makes sure that something is dealt: with 10 left the draw gives 6 to 11, which
    // the next line caps at 10.
    if (!isLastType) batch = static_cast<int>(Random::Float(0.5f, 1) * static_cast<float>(left)) + 1;
    batch = std::min(batch, left);
    if (room < unitPower * static_cast<float>(batch)) {
        // Rounds up, so the last enemy may overrun the budget by less than its own power: room 7
        // at 2 each takes 4.
        batch = static_cast<int>(room / unitPower) + (std::fmod(room, unitPower) != 0 ? 1 : 0);
    }
    return std::min(batch, left);
}

// The first target takes whatever the others leave, whatever it excludes.
void DealType(const Item& item, bool isLastType, const std::vector<EnemyTypes1*>& targets) {
    int left = item.m_count;
    // Fills from the last target back to the second, so the types dealt first end up mostly in the
    // later waves. The targets must not be empty, or the index would wrap around.
    for (size_t i = targets.size() - 1; i > 0 && left > 0; --i) {
        EnemyTypes1& target = *targets[i];
        if ((item.m_name == "giant" && target.m_giant.m_isExclude) || target.remainPower() <= 0) continue;
        const int batch = DrawBatch(left, item.m_unitPower, target.remainPower(), isLastType);
        target.AddEnemyType(item.m_name, batch);
        left -= batch;
    }
    // The remainder goes here even beyond the budget, which keeps the dealt total equal to the
    // source's count.
    targets.front()->AddEnemyType(item.m_name, left);
}

}  // namespace

// The order matters: spawn points need the spawn times and the waves, and filling them needs each
// wave's mix. Waves are appended and not cleared first, so this must run once per phase.
void Phases::SetWaves(PhaseInfo& pi) {
    SetSpawnTimes(pi);
    AddWavesOfPattern(pi);
    FillWaves(pi);
    AddSpawnPoints(pi);
    for (EnemyWave& wave : pi.m_enemyWaves) FillSpawnPoints(wave);
}

// Used at both levels, from phase to waves and from wave to spawn points, adding to the counts
// that the targets already have.
void Phases::DiployEnemyTypes(const EnemyTypes1& source, const std::vector<EnemyTypes1*>& targets, int bigSort,
                              int fastSort) {
    if (targets.empty()) return;
    DealDogs(source.m_dog.m_count, targets);
    const std::vector<const Item*> order = DealingOrder(source, bigSort, fastSort);
    // The last type in the order is not split by chance, since no later type could use the room it
    // leaves.
    for (const Item* item : order) DealType(*item, item == order.back(), targets);
}

}  // namespace dusk
