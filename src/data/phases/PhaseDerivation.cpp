// Levels, rates, rewards and the enemy mix of a phase. Rewards depend on this arithmetic being single precision, in
// exactly this order.

#include <algorithm>
#include <stdexcept>

#include "data/phases/Phases.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"

namespace dusk {
namespace {

// clang-format off
constexpr float kSpeed[]         = {1, 1,   1.3, 1,   1,   1,   1,   1.3, 1,   1, 1,   1.3, 1,   1,   1.3, 1,   1.3, 1,   1};
constexpr float kAirportSpeed[]  = {1, 1.3, 1,   1,   1,   1,   1,   1,   1.3, 1, 1,   1.3, 1,   1,   1,   1,   1.3, 1,   1};
// Used only when the phase's own fast share is negative. From 0.3 up a value also sets off
// TemperSpeed, and 1, as at city level 10, leaves small as the only size.
constexpr float kCampaignFast[]  = {0, 0,   0,   0.2, 0,   0.3, 0.2, 0,   0,   0, 0.5, 0,   0.2, 0.2, 0,   0.4, 0,   0.2, 0.2};
constexpr float kCityFast[]      = {0, 0.2, 0,   0,   0.2, 0,   0.3, 0.2, 0,   1, 0,   0.5, 0,   0.2, 0,   0.4, 0,   0.2, 0.2};
constexpr float kAirportFast[]   = {0, 0,   0,   1,   0,   0.3, 0.2, 0,   0,   0, 1,   0,   0.2, 0,   0,   0.4, 0,   0.2, 0.2};

// The endless rows are shorter, so that they drift against the others as the level grows.
constexpr int kCampaignSortBig[]  = {0,  0, 0, 0, -1,  0, 0, 0, -1, 0, 0, -1, 0, 0, 0, -1,  0, 0, -1};
// This row has 18 entries and the fast one below 17, against 19 elsewhere: level 20 reads index 1
// and index 2 here, while the longer rows are back at index 0.
constexpr int kEndlessSortBig[]   = {0,  0, 0, 0, -1,  0, 0, 0, -1, 0, 0, -1, 0, 0, 0, -1,  0, 0};
constexpr int kCampaignSortFast[] = {0, -1, 0, 0,  1, -1, 0, 0, -1, 0, 1, -1, 1, 0, 0,  1, -1, 1, 0};
constexpr int kEndlessSortFast[]  = {0, -1, 0, 0,  1, -1, 0, 0, -1, 0, 1, -1, 1, 0, 0,  1, -1};
// clang-format on

struct SizeMix {
    float small = 0;
    float big = 0;
    float giant = 0;
    // The upper bound of a random draw, not the share itself.
    float mostDogs = 0.1f;
};

// In each listed case the three sizes add up to 1. Any other type gets no size shares at all, only
// the default limit for dogs.
SizeMix MixOfSizeType(int sizeType) {
    switch (sizeType) {
        case -2: return {1, 0, 0};
        case -1: return {0.7f, 0.3f, 0};
        case 0: return {0.5f, 0.5f, 0};
        case 1: return {0.3f, 0.5f, 0.2f, 0.07f};
        case 2: return {0.1f, 0.45f, 0.45f, 0.03f};
        default: return {};
    }
}

template <class T>
T AtLevel(std::span<const T> table, int level) {
    // Levels count from 1, so level 1 reads the first entry and level 20 of a 19-entry row reads
    // it again.
    return table[static_cast<size_t>(level - 1) % table.size()];
}

void DeriveLevels(PhaseInfo& pi) {
    // Reads the counter before it advances, so the first phase of a week gets the week's levelMin
    // when nothing is added.
    if (pi.m_level <= 0) pi.m_level = Phases::m_levelCount + pi.m_addLevel;
    // A bonus phase does not use up a level: the next phase derives from the same count. A phase
    // with a given level still advances it.
    if (!pi.isBonus()) ++Phases::m_levelCount;

    const bool isTimeKeep = pi.m_playType == PhaseInfo::playTypeEnum::timeKeep;
    // Level 7 gives 7 / 2 + 1 = 4, or 9 with a survival time. The addition below applies to a
    // given wave level too.
    if (pi.m_waveLevel <= 0) pi.m_waveLevel = pi.m_level / 2 + 1 + (isTimeKeep ? 5 : 0);
    pi.m_waveLevel += pi.m_addWaveLevel;
}

void DeriveRates(PhaseInfo& pi, const Phases::PhaseKindVariables1& variables) {
    // Health grows by 0.2 a level from 1 at level 1, so level 6 gives 2.
    pi.m_healthRate = static_cast<float>(pi.m_level) * 0.2f - 0.2f + 1;
    if (pi.m_basicSpeedRate <= 0) {
        pi.m_basicSpeedRate = AtLevel(variables.sppedRateArr, pi.m_level);
        // Dividing by the speed makes a derived speed cancel out of the difficulty: level 6 has 2
        // / 1.6 = 1.25 whatever its speed. A given speed skips this and raises the difficulty.
        pi.m_healthRate /= pi.m_basicSpeedRate * 1.6f;
    }
    pi.m_difficulty = pi.m_basicSpeedRate * pi.m_healthRate;
    Phases::m_maxDifficulty = std::max(Phases::m_maxDifficulty, pi.m_difficulty);
}

void DeriveReward(PhaseInfo& pi) {
    // The integer division cuts cash down to whole hundreds: difficulty 1.25 gives 2250, then
    // 2200. Gold is then 2200 * 0.0008 = 1.76, cut to 1.
    const int cash = 100 * (static_cast<int>(pi.m_difficulty * 1000 * 1.8f) / 100);
    const int gold = static_cast<int>(static_cast<float>(cash) * 0.001f * 0.8f);
    pi.m_rewardCash = cash + pi.m_bonusCash;
    // The minimum of 1 applies after the bonus, so even a negative bonus leaves one gold.
    pi.m_rewardGold = std::max(gold + pi.m_bonusGold, 1);
}

void FillOpenChoices(PhaseInfo& pi, const Phases::PhaseKindVariables1& variables) {
    // Real size types run from -2 to 2, so the test has to lie below them and above
    // kSizeTypeNotSet.
    if (pi.m_sizeType1 < -10) pi.m_sizeType1 = variables.sizeType1;
    if (pi.fastRatio() < 0) pi.set_fastRatio(AtLevel(variables.FastRatioArr, pi.m_level));
    if (pi.m_sortBig == 0) pi.m_sortBig = AtLevel(variables.sortBigArr, pi.m_level);
    if (pi.m_sortFast == 0) pi.m_sortFast = AtLevel(variables.sortFastArr, pi.m_level);
}

// Keeps quick phases fair.
void TemperSpeed(PhaseInfo& pi) {
    // The tables go no higher than 1.3, so only a speed given in the description gets here.
    if (pi.m_basicSpeedRate > 1.3f) pi.m_pointType1 = PhaseInfo::PointTypeEnum::basics;
    if (pi.fastRatio() >= 1) pi.m_sizeType1 = -2;
    if (pi.fastRatio() >= 0.3f) {
        // Besides dealing big enemies last, -1 makes FillWaves use the flat wave weights.
        // Difficulty and rewards keep the speed from before the cap.
        pi.m_sortBig = -1;
        pi.m_basicSpeedRate = std::min(pi.m_basicSpeedRate, 1.f);
    }
}

void ExcludeWhatTheMapLacks(PhaseInfo& pi) {
    // Must follow TemperSpeed, which may have switched the point type to basics and so changed
    // which groups are asked.
    if (!pi.sceneInfo->IsDog(pi.m_pointType1)) pi.enemyTypes1.m_dog.m_isExclude = true;
    if (!pi.sceneInfo->IsGiant(pi.m_pointType1)) pi.enemyTypes1.m_giant.m_isExclude = true;
    if (pi.enemyTypes1.m_big.m_isExclude) pi.m_sortBig = 0;
}

// A target of 0 counts as given and keeps the kind out; only a negative one falls back to the
// share.
float TargetOr(const EnemyTypes1::Item& item, float share) {
    return item.m_targetRatio >= 0 ? item.m_targetRatio : share;
}

}  // namespace

void Phases::SetPhaseInfo(PhaseInfo& pi, PhaseKindEnum1 phaseKind) {
    if (!pi.sceneInfo) throw std::runtime_error("The map table lacks the map of " + pi.m_sceneName);

    if (pi.m_survivalTime > 0) pi.m_playType = PhaseInfo::playTypeEnum::timeKeep;
    pi.m_waveWay1 = Trim(pi.m_waveWay1);
    // Levels come first because the tables are read by level, and the rates before the reward
    // because it is computed from the difficulty.
    DeriveLevels(pi);

    const PhaseKindVariables1 variables = GetPhaseKindVariables(phaseKind, pi.m_level);
    DeriveRates(pi, variables);
    FillOpenChoices(pi, variables);
    if (!variables.isEndless) DeriveReward(pi);
    TemperSpeed(pi);
    ExcludeWhatTheMapLacks(pi);

    if (!pi.enemyTypes1.m_isSetCount) {
        // Wave level 4 gives a budget of 38; an endless wave gets 30% of it, cut to 11.
        const int power = 6 * pi.m_waveLevel + 14;
        SetAutoEnemyTypes(pi, variables.isEndless ? static_cast<int>(static_cast<float>(power) * 0.3f) : power);
    }
    SetWaves(pi);
}

Phases::PhaseKindVariables1 Phases::GetPhaseKindVariables(PhaseKindEnum1 phaseKind, int level) {
    // Up to level 9 the size cycles through -2, -1, 0, so derived sizes bring no giants. From
    // level 10 it cycles through -2 to 2: level 10 gives 2 here, but -2 in the campaign.
    const int endlessSize = (level - 1) % (level <= 9 ? 3 : 5) - 2;
    const int campaignSize = (level <= 9 ? (level + 1) % 3 : level % 5) - 2;
    switch (phaseKind) {
        case PhaseKindEnum1::endless_city1:
            return {kSpeed, kCityFast, kEndlessSortBig, kEndlessSortFast, endlessSize, true};
        case PhaseKindEnum1::endless_airport1:
            return {kAirportSpeed, kAirportFast, kEndlessSortBig, kEndlessSortFast, endlessSize, true};
        default: return {kSpeed, kCampaignFast, kCampaignSortBig, kCampaignSortFast, campaignSize, false};
    }
}

void Phases::SetAutoEnemyTypes(PhaseInfo& pi, int totalPower) {
    EnemyTypes1& mix = pi.enemyTypes1;
    if (!mix.m_isSetRatio) {
        const SizeMix shares = MixOfSizeType(pi.m_sizeType1);
        // A draw of 0 leaves dogs out of this phase altogether, unless a dog target was given.
        const bool hasDogs = !mix.m_dog.m_isExclude && Random::Int(0, 2) != 0;
        const float dogShare = hasDogs ? Random::Float(0, shares.mostDogs) : 0;
        mix.SetRatio(TargetOr(mix.m_small, shares.small), TargetOr(mix.m_big, shares.big),
                     TargetOr(mix.m_giant, shares.giant), TargetOr(mix.m_fast, 0), TargetOr(mix.m_dog, dogShare), 0);
    }
    mix.SetEnemysByRatio(static_cast<float>(totalPower));
}

}  // namespace dusk
