#pragma once

#include <map>
#include <string>

#include "data/phases/DonePhaseInfo.h"
#include "platform/scene/Routine.h"

namespace dusk {

class PhaseInfo;

// The best result of each campaign phase, by phase key.
class DonePhaseInfos {
public:
    static inline std::map<std::string, std::string> Files;
    static inline std::map<std::string, DonePhaseInfo> list;

    static Routine LoadData();

    // Stores the result as the phase's best, unless the best has a higher score or completion level. A first
    // completion is stored whatever its score.
    static void Save(PhaseInfo& phase, const DonePhaseInfo& doneInfo);

    static std::string GetFilesEncString();
    static std::string GetSaveItemsListEncString();
};

}  // namespace dusk
