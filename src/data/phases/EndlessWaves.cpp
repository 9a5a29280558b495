/*
 * Builds the phase for one endless wave on one of two maps. Waves up to 20 take their settings
 * from a table of bands; later ones read two lists in rotation by wave number, so a given wave
 * gets the same description each time. GetPhaseseEndless sets the level, lets one of the two
 * describing functions choose point type, groups and ratios, and then has SetPhaseInfo complete
 * the phase.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/Debug1.h"
#include "data/phases/Phases.h"

namespace dusk {
namespace {

using enum PointType;

constexpr int kLastScriptedWave = 20;
constexpr int kLastWaveWithBigOnesLast = 29;
constexpr int kMaxWave = 1'000'000;  // far beyond any run; keeps a damaged best wave from overflowing the levels

// Three sets of positions in one of the map's group sets.
using Family = std::array<std::vector<int>, 3>;

// The opening waves. A row holds up to its last wave.
struct Band {
    // Rows must ascend by this, and the last must reach kLastScriptedWave: the lookup takes the
    // first row at or past the wave and dereferences it.
    int lastWave;
    PointType pointType;
    int setCount;  // 1 a single set, 2 a pair
    float fast = -1;
    int firstSet = -1;  // -1: the wave number picks it
};

struct EndlessMap {
    const char* scene;
    int earlyLevelBonus;  // up to wave 19
    float levelCut;       // the share taken off the level of the hardest later waves
    float cutSpeed;       // their fixed speed; 0: derived
    Family wideFamily;
    Family basicFamily;
    Family shortFamily;
    Family longFamily;
    std::vector<Band> bands;
    std::vector<PointType> pointTypes;  // later waves read these two round and round
    std::vector<std::string> waveWays;  // "line1": a single set; "line2": a pair
};

const EndlessMap kCity{
    .scene = "ApocalypticCity1_f_sunset",
    .earlyLevelBonus = 0,
    .levelCut = 0.07f,
    .cutSpeed = 0,
    .wideFamily = {{{0, 1, 2}, {3, 4, 5}, {6, 7, 8, 9}}},
    .basicFamily = {{{0, 1}, {2, 3}, {4, 5}}},
    .shortFamily = {{{0, 1}, {2}, {3, 4}}},
    .longFamily = {{{0}, {1}, {2}}},
    .bands = {{3, shorts, 1},
              {6, basics, 2},
              {9, shorts, 2, 0},
              {12, shorts, 1, 1},
              {15, basics, 2},
              {18, basics, 2, 1},
              {20, full, 2}},
    .pointTypes = {full, full, longs, full, shorts, basics, full, basics, longs, full, shorts, basics, full, full,
                   basics},
    .waveWays = {"2:2", "line1", "3:3:3", "line2", "3:3:3", "line2", "2:2", "3:3:3", "1:3", "line2", "3:3:3", "2:3",
                 "line1", "line2", "3:3:3", "line2"},
};

const EndlessMap kAirport{
    .scene = "Airport1_a_day",
    .earlyLevelBonus = 3,
    .levelCut = 0.15f,
    .cutSpeed = 0.85f,
    .wideFamily = {{{0, 1, 2}, {3, 4, 5, 6, 7}, {8, 9, 10}}},
    .basicFamily = {{{0, 1}, {2, 3}, {4, 5}}},
    .shortFamily = {{{0, 1}, {2, 3}, {4, 5}}},
    .longFamily = {{{0}, {1, 2}, {3}}},
    .bands = {{1, shorts, 1, 0, 1},
              {2, basics, 1, 0, 1},
              {3, shorts, 1, 1, 1},
              {4, shorts, 1, 0, 2},
              {5, basics, 1, 0, 2},
              {6, shorts, 1, 1, 2},
              {7, shorts, 1, 0, 0},
              {8, basics, 1, 0, 0},
              {9, shorts, 1, 1, 0},
              {12, shorts, 2},
              {15, basics, 2},
              {18, full, 2},
              {20, full, 2, 1}},
    .pointTypes = {full, longs, full, basics, shorts, full, longs, basics, longs, full, longs, shorts, full, basics,
                   longs, full, basics},
    .waveWays = {"3:3:3", "2:2", "line1", "line2", "2:3", "line2", "2:2", "3:3:3", "2:3", "1:2", "line2", "1:3",
                 "3:3:3", "line1", "line2", "3:3:3", "line2", "2:2"},
};

const Family& FamilyOf(const EndlessMap& map, PointType pointType) {
    switch (pointType) {
        case basics: return map.basicFamily;
        case shorts: return map.shortFamily;
        case longs: return map.longFamily;
        default: return map.wideFamily;
    }
}

// Fixes the phase's groups to successive sets of the family of its point type.
void FixGroups(PhaseInfo& phase, const EndlessMap& map, int firstSet, int setCount) {
    // The family follows m_pointType1, so callers must set that first.
    const Family& family = FamilyOf(map, phase.m_pointType1);
    // Set numbers wrap at three: two sets from number 5 on are sets 2 and 0.
    for (int set = firstSet; set < firstSet + setCount; ++set) {
        std::ranges::copy(family[set % family.size()], std::back_inserter(phase.selectedSpawnPointGroupIndexs));
    }
}

void DescribeOpeningWave(PhaseInfo& phase, const EndlessMap& map, int wave) {
    const Band& band = *std::ranges::lower_bound(map.bands, wave, {}, &Band::lastWave);
    phase.m_pointType1 = band.pointType;
    phase.m_sizeType1 = -1;
    phase.set_fastRatio(band.fast);
    // City wave 5 falls in the row that ends at 6: basics, a pair, no first set. The wave number
    // then picks sets 2 and 0, which gives groups 4, 5, 0 and 1.
    FixGroups(phase, map, band.firstSet < 0 ? wave : band.firstSet, band.setCount);
}

void DescribeLaterWave(PhaseInfo& phase, const EndlessMap& map, int wave) {
    // The lists have different lengths, so point types and ways keep pairing up anew: the city's
    // 15 and 16 entries repeat a pairing only after 240 waves. City wave 21 reads entries 6 and 5,
    // which are full and "line2".
    phase.m_pointType1 = map.pointTypes[wave % map.pointTypes.size()];
    const std::string& waveWay = map.waveWays[wave % map.waveWays.size()];
    if (waveWay.starts_with("line")) {
        // A line way fixes the groups and leaves m_waveWay1 as it was.
        FixGroups(phase, map, wave, waveWay == "line1" ? 1 : 2);
    } else {
        phase.m_waveWay1 = waveWay;
    }

    if (phase.m_pointType1 == shorts || waveWay.find("3:3") != std::string::npos) {
        // The cut is truncated to whole levels: in the city, level 52 loses 3 (from 3.64) and
        // becomes 49. It works on the level already set, so SetLevels has to run before this.
        phase.m_level -= static_cast<int>(static_cast<float>(phase.m_level) * map.levelCut);
        phase.m_basicSpeedRate = map.cutSpeed;
    }
    // Matches "1:3", "2:3" and "3:3:3". A share of 0 rules dogs out, while a negative one would
    // leave the choice open.
    if (waveWay.find('3') != std::string::npos) phase.set_dogRatio(0);
}

}  // namespace

PhasePtr Phases::GetPhaseseEndless(PhaseKindEnum1 phaseKind, int endlessWave) {
    if (endlessWave < 1 || endlessWave > kMaxWave) {
        throw std::invalid_argument(fmt::format("Endless waves run from 1 to {}", kMaxWave));
    }
    // Any kind other than endless_airport1 gets the city.
    const EndlessMap& map = phaseKind == PhaseKindEnum1::endless_airport1 ? kAirport : kCity;

    // This category lives only for the call, while the returned phase outlives it.
    CateItem1 category("endless", "Endless", 5, true);
    PhasePtr phase = AddPhase(category, map.scene, "", 0, "3:3", PhaseInfo::kSizeTypeNotSet, full);
    // Airport wave 10 gets 2 * 10 + 3 = 23. From wave 20 on the level is plainly twice the wave.
    phase->SetLevels(2 * endlessWave + (endlessWave <= 19 ? map.earlyLevelBonus : 0), 0);
    phase->m_waveDelay = 5;
    if (endlessWave <= kLastScriptedWave) {
        DescribeOpeningWave(*phase, map, endlessWave);
    } else {
        DescribeLaterWave(*phase, map, endlessWave);
    }
    // This also reaches past the scripted waves, to the later waves 21 to 29.
    if (endlessWave <= kLastWaveWithBigOnesLast) phase->m_sortBig = -1;

    // Has to follow the settings above, because it derives the values they leave open.
    SetPhaseInfo(*phase, phaseKind);
    Debug1::Log1(fmt::format("endlessWave = {}, waveWay = {}, sizeType = {}, pointType = {}, level = {}, speed = {}",
                             endlessWave, phase->m_waveWay1, phase->m_sizeType1, static_cast<int>(phase->m_pointType1),
                             phase->m_level, phase->m_basicSpeedRate));
    return phase;
}

}  // namespace dusk
