#include <gtest/gtest.h>

#include "support/DriveProcess.h"
#include "support/Sandbox.h"

namespace dusk {
namespace {

TEST(Restart, ANewProcessFindsWhatTheLastOneLeft) {
    const TempDir folder;
    nlohmann::json before;
    {
        DriveProcess game(folder.path());
        game.Do(R"(set tutorialStep 100
                   set xpScore 9800
                   set isNoticeRate true
                   set dailyBonusDate "2026-01-02 03:04:05"
                   give arms@HMG 3 1
                   recruit Rebel2 2)");
        for (const char* bad : {"set wealth 1", "set gold much", "give arms@bow", "give arms@QK 9", "give arms@QK 0 2",
                                "recruit Nobody", "phases city 0", "phases moon 1"}) {
            EXPECT_EQ(game.Try(bad)["ok"], false) << bad;
        }
        before = game.Do("state");
    }
    EXPECT_EQ(before["level"], 3);
    EXPECT_EQ(before["weapons"].size(), 2u);
    EXPECT_EQ(before["hands"], nlohmann::json({nullptr, "arms@HMG"}));
    EXPECT_EQ(before["soldiers"][0]["upgradeLevel"], 2);

    DriveProcess game(folder.path());
    EXPECT_EQ(game.Do("phases")["phases"].size(), 138u);
    const nlohmann::json after = game.Do("state");
    before["record"]["s_c1"] = 2;
    for (const char* part : {"record", "weapons", "hands", "soldiers"}) EXPECT_EQ(after[part], before[part]) << part;
}

}  // namespace
}  // namespace dusk
