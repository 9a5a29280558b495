/*
 * Keeps the best result of each phase in two maps with the same keys: Files leads to the saved
 * record, list holds the decoded result. LoadData rebuilds both, Save compares a new result with
 * the best before storing it, and the last two methods encode the maps as strings.
 */
#include "data/phases/DonePhaseInfos.h"

#include "data/phases/PhaseInfo.h"
#include "data/saves/RecordIndex.h"

namespace dusk {
namespace {

const std::string& TableFile() { return PersistentData::serialData->saveFileTable.bestDonePhase; }

// A completion with score 100 replaces a failure with 900, but a failure does not replace a
// completion. On equal results the newer one wins.
bool Replaces(const DonePhaseInfo& result, const DonePhaseInfo& best) {
    if (result.completedLevel > 0 && best.completedLevel <= 0) return true;
    return result.earnedScore >= best.earnedScore && result.completedLevel >= best.completedLevel;
}

}  // namespace

Routine DonePhaseInfos::LoadData() {
    Files = RecordIndex::Load<std::string>(TableFile());
    list.clear();
    for (const auto& entry : Files) {
        const auto result = PersistentData::serialData->DecFile<DonePhaseInfo>(entry.second);
        if (result) list[entry.first] = *result;
        co_await Seconds(0.001f);
    }
}

void DonePhaseInfos::Save(PhaseInfo& phase, const DonePhaseInfo& doneInfo) {
    if (phase.m_bestDoneInfo && !Replaces(doneInfo, *phase.m_bestDoneInfo)) return;

    RecordIndex::Save(TableFile(), Files, doneInfo.phaseKey, doneInfo);
    list[doneInfo.phaseKey] = doneInfo;
    phase.m_bestDoneInfo = doneInfo;
}

std::string DonePhaseInfos::GetFilesEncString() { return PersistentData::serialData->EncString(Files); }

std::string DonePhaseInfos::GetSaveItemsListEncString() {
    std::map<std::string, DonePhaseInfo> records;
    // Each key of list must also be in Files, or at() throws.
    for (const auto& [phaseKey, result] : list) records[Files.at(phaseKey)] = result;
    return PersistentData::serialData->EncString(records);
}

}  // namespace dusk
