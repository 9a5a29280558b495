#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/OrderedMap.h"
#include "data/phases/CateItem1.h"
#include "data/phases/PhaseInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace dusk {

// The campaign with its locks (Phases.cpp), the derivation of a playable phase from its description
// (PhaseDerivation.cpp, WaveBuilding.cpp) and the endless waves (EndlessWaves.cpp).
class Phases : public Component {
public:
    enum class PhaseKindEnum1 { basic1 = 0, endless_city1 = 100, endless_airport1 = 102 };

    // Each table is read by level, round and round.
    struct PhaseKindVariables1 {
        std::span<const float> sppedRateArr;
        std::span<const float> FastRatioArr;
        std::span<const int> sortBigArr;
        std::span<const int> sortFastArr;
        int sizeType1 = 0;
        bool isEndless = false;
    };

    static inline OrderedMap<CatePtr> cates1;  // the weeks in order
    static inline CatePtr selectedCate1;       // the week chosen in the menus
    static inline PhasePtr m_selectedPhase;    // the phase being played
    static inline float m_maxDifficulty = 0;
    static inline int m_levelCount = 0;
    static inline int dayCount = 0;
    static inline int m_cateCnt = 0;

    // Builds the campaign, once. Needs the player loaded and MapInfos awake. After a throw the table is not whole.
    Routine ProcSetPhases();

    static CatePtr AddCate1(const std::string& label, int levelMin, std::string_view key, bool hidden);

    // mapName may end in a time of day. An empty text makes the next "Day n".
    static PhasePtr AddPhase(CateItem1& cate1, std::string_view mapName, const std::string& text, int survivalTime,
                             const std::string& waveWay1, int enemySizeType1, PhaseInfo::PointTypeEnum pointType1);

    // Sets the locks and next-play marks from the best results.
    static void SetLocks();

    // Moves selectedCate1 on when it is complete and its last phase was just played.
    static bool CheckNextCate1();

    // Null when the campaign has no such phase.
    static PhasePtr FindPhase(std::string_view key);

    // Derives levels, rates, rewards, waves and enemies. Throws when the phase's map is unknown or lacks groups.
    static void SetPhaseInfo(PhaseInfo& pi, PhaseKindEnum1 phaseKind);
    static PhaseKindVariables1 GetPhaseKindVariables(PhaseKindEnum1 phaseKind, int level);
    static void SetAutoEnemyTypes(PhaseInfo& pi, int totalPower);
    static void SetWaves(PhaseInfo& pi);

    // Deals the source's enemies out to the targets, by their power budgets.
    static void DiployEnemyTypes(const EnemyTypes1& source, const std::vector<EnemyTypes1*>& targets, int bigSort,
                                 int fastSort);

    // A new phase for that wave, counted from 1.
    static PhasePtr GetPhaseseEndless(PhaseKindEnum1 phaseKind, int endlessWave);
};

}  // namespace dusk
