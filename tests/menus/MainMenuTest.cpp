/*
 * Tests what the main screen does besides navigation: refilling plays over time, rewarding shares,
 * signing in for rankings, reporting scores and applying settings fetched from a server. Most
 * cases set PersistentData directly or by a "set" command, let game time run or reload the menu,
 * and then read the same static state back. The remote settings test runs a local HTTP server, so
 * it has to await the answer.
 */
#include <gmock/gmock.h>

#include "data/player/BasicSaveItems.h"
#include "data/saves/SerialData1.h"
#include "menus/NonPlayManager.h"
#include "platform/core/Settings.h"
#include "platform/services/Desktop.h"
#include "platform/services/GameServices.h"
#include "shell/AdManager1.h"
#include "shell/MainManager1.h"
#include "support/LoopbackServer.h"
#include "support/MenuScreensTest.h"

namespace dusk {
namespace {

using MainMenu = MenuScreensTest;

TEST_F(MainMenu, PlaysComeBackOneInThreeHours) {
    struct Case {
        int plays;
        double hoursAgo;
        int refilled;
    };
    // A play returns for each full three hours, up to 10. At 2.98 hours the charge is 72 seconds
    // short, at 3.01 it is 36 seconds past. Nine plays after 10 hours would gain three but stop at
    // 10, and 25 hours give eight, so 1 becomes 9.
    for (const Case& row : {Case{8, 2.98, 8}, Case{8, 3.01, 9}, Case{9, 10, 10}, Case{1, 25, 9}}) {
        SCOPED_TRACE(row.hoursAgo);
        const std::string charged = DateTime{Calendar::Now().seconds - std::int64_t(row.hoursAgo * 3600)}.Text();
        PersistentData::remainPlayCount = row.plays;
        PersistentData::lastChargePlayDate = charged;
        Do("wait 10.1");
        EXPECT_EQ(PersistentData::remainPlayCount, row.refilled);
        // The charge time moves exactly when plays were added; otherwise the hours already waited
        // would be lost.
        EXPECT_EQ(PersistentData::lastChargePlayDate == charged, row.refilled == row.plays);
    }

    PersistentData::remainPlayCount = 5;
    // A charge time that cannot be read is replaced by the present time and grants no plays.
    Do("set lastChargePlayDate yesterday\nwait 10.1");
    EXPECT_EQ(PersistentData::remainPlayCount, 5);
    EXPECT_THAT(PersistentData::lastChargePlayDate, testing::StartsWith("2024-03-10 12:0"));
}

// A clock that ran ahead and was put right leaves a charge time in the future.
TEST_F(MainMenu, AChargeTimeInTheFutureCountsAsNow) {
    // Reads the charge time back from the save file, to show that the correction reached the disk
    // and not just memory.
    const auto saved = [] {
        return PersistentData::serialData
            ->DecFile<PersistentData::BasicSaveItems>(PersistentData::serialData->saveFileTable.basicData)
            .value()
            .lastChargePlayDate;
    };
    const std::string ahead = DateTime{Calendar::Now().seconds + 9 * 3600}.Text();
    PersistentData::remainPlayCount = 10;
    PersistentData::lastChargePlayDate = ahead;
    Do("wait 10.1");
    EXPECT_EQ(PersistentData::lastChargePlayDate, ahead);  // at the cap nothing is read

    PersistentData::remainPlayCount = 5;
    Do("wait 10");
    const std::string now = PersistentData::lastChargePlayDate;
    // Comparing as text works because the format runs from year down to second, so text order is
    // time order.
    EXPECT_LT(now, ahead);
    EXPECT_THAT(now, testing::StartsWith("2024-03-10 12:0"));
    EXPECT_EQ(saved(), now);
    EXPECT_EQ(PersistentData::remainPlayCount, 5);

    // Three hours from the corrected time are enough. Had the future time been kept, the next play
    // would be some twelve hours away.
    PassTime(3.01);
    Do("wait 10");
    EXPECT_EQ(PersistentData::remainPlayCount, 6);
}

TEST_F(MainMenu, FiveSharesAreRewardedEvenIfTheScreenIsLeftAtOnce) {
    const int gold = PersistentData::gold;
    // Play is tapped before the reward is due, so the payment must not depend on the main screen
    // staying open.
    Do("tap Share\ntap Play\nwait 0.6");
    EXPECT_EQ(PersistentData::gold, gold + 30);
    EXPECT_THAT(Desktop::lastShared, testing::HasSubstr("Horror Zombie Shooting Game."));

    Do("key Escape");
    for (int share = 2; share <= 6; ++share) {
        // The +30 label is checked before each share: it shows before shares 2 to 5 and is gone
        // before the sixth, which pays nothing. The total is therefore 5 times 30, or 150.
        EXPECT_EQ(Shows("+30"), share <= 5);
        Do("tap Share\nwait 0.6");
    }
    EXPECT_EQ(PersistentData::gold, gold + 150);
}

TEST_F(MainMenu, RankingAsksForASignInFirst) {
    Do("set score 4200\nsignin fail\ntap BtnRanking\ntap Confirm\nuntil text 'Sign in failed' 1\ntap Close");
    EXPECT_FALSE(Shows("Leaderboards"));
    // The choice to sign in is recorded even though the attempt failed.
    EXPECT_EQ(PersistentData::login1, 1);

    Do("signin ok\ntap BtnRanking\ntap Confirm\nuntil text Leaderboards 1\nwait 0.1");
    EXPECT_EQ(GameServices::Board(MainManager1::boardID_HighScore1).at(0).score, 4200);
}

TEST_F(MainMenu, ASignedInPlayerReportsWhatIsAboveZeroAtEachVisit) {
    const auto best = [](const std::string& board) {
        const auto entries = GameServices::Board(board);
        // An empty board reads as 0, so a 0 below means that nothing above zero was reported.
        return entries.empty() ? 0 : entries.at(0).score;
    };
    Do("set score 0\nset endlessBestWave1 7\nset endlessBestScore2 900\nset login1 1\nmenu\nwait 1");
    EXPECT_EQ(best(MainManager1::boardID_HighWaveEndless), 7);
    EXPECT_EQ(best(MainManager1::boardID_HighScore1), 0);
    EXPECT_EQ(best(MainManager1::boardID_HighScoreEndless2), 0) << "the airport's boards are reported by its runs";

    // Without this board id the new wave record of 9 is held back too, and the wave board keeps 7.
    MainManager1::boardID_HighScore1.clear();
    Do("set endlessBestWave1 9\nmenu\nwait 1");
    EXPECT_EQ(best(MainManager1::boardID_HighWaveEndless), 7) << "a game without a score board reports nothing";
}

TEST_F(MainMenu, RemoteSettingsReplaceTheDefaults) {
    const LoopbackServer server([](const auto&) {
        return LoopbackServer::Response{R"({"share_text_eng1": "One<enter>Two", "reward_ad_caps": "7",
                                            "rate_url_google": "https://store.invalid/duskhold"})"};
    });
    // The address must be set before the menu loads, since that visit sends the request.
    Settings::Merge({{"remoteSettingsUrl", server.Url("/settings")}});
    Do("menu");
    // The answer arrives in its own time. It gives the cap as the text "7", which must end up as
    // the number 7.
    driver.Await("the answer", [] { return AdManager1::m_videoAdsCaps == 7; });

    Do("tap Share\ntap Rate");
    EXPECT_THAT(Desktop::lastShared, testing::HasSubstr("One\nTwo"));
    EXPECT_EQ(Desktop::lastLink, "https://store.invalid/duskhold");
    EXPECT_TRUE(PersistentData::isNoticeRate);
    EXPECT_EQ(NonPlayManager::unlockEndlessLevel, 2) << "a key that the answer lacks";
}

}  // namespace
}  // namespace dusk
