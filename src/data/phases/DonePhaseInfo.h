#pragma once

#include <string>

namespace dusk {

// The result of one play of a campaign phase. It is its own save record.
struct DonePhaseInfo {
    using SaveItems = DonePhaseInfo;
    static constexpr const char* kClassName = "DonePhaseInfo+SaveItems";

    std::string phaseKey;
    int completedLevel = 0;  // 1 complete, 0 failed, -1 quit
    int earnedScore = 0;
    int earnedXp = 0;
    int earnedCash = 0;
    int earnedGold = 0;
    int kills = 0;
    int headshots = 0;
    std::string donePlayDate;  // "yyyy-MM-dd HH:mm:ss"
    int donePlayTime = 0;      // seconds

    void VisitMembers(auto visit) {
        visit("phaseKey", phaseKey);
        visit("completedLevel", completedLevel);
        visit("earnedScore", earnedScore);
        visit("earnedXp", earnedXp);
        visit("earnedMoney", earnedCash);
        visit("earnedGold", earnedGold);
        visit("kills", kills);
        visit("headshots", headshots);
        visit("donePlayDate", donePlayDate);
        visit("donePlayTime", donePlayTime);
    }
};

}  // namespace dusk
