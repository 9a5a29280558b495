/*
 * Checks the daily reward popup by moving the game clock, claiming through the Confirm button and
 * comparing the day offered, the purse and the streak counter. Most tests share one running game
 * and go through ClaimAfter; the last starts separate processes on one save folder to show what
 * survives a restart.
 */
#include "menus/DailyReward1.h"
#include "support/DriveProcess.h"
#include "support/MenuScreensTest.h"

namespace dusk {
namespace {

class DailyReward : public MenuScreensTest {
protected:
    // The table and the day on offer after that many days, which it then claims; empty if nothing is.
    std::string ClaimAfter(int days) {
        PassTime(24 * days);
        if (Do("wait 10.1\nstate")["dailyReward"] == false) return "";
        // The offer is looked up before Confirm, because the claim ends it.
        const Object& today = DailyReward1::instance->m_selectedItem->object();
        Do("tap Confirm");
        return today.parent()->name + "/" + today.name;
    }
};

TEST_F(DailyReward, AStreakRunsTenDaysAndPaysEveryOne) {
    for (int day = 2; day <= 10; ++day) EXPECT_EQ(ClaimAfter(1), "Table/Day" + std::to_string(day));
    // The nine claims from Day 2 to Day 10 add 28,000 cash, 110 gold and 8 bombs to the starting
    // amounts.
    EXPECT_EQ(PersistentData::money, 15'000 + 28'000);
    EXPECT_EQ(PersistentData::gold, 5 + 110);
    EXPECT_EQ(PersistentData::ownedBombCount, 5 + 8);
    EXPECT_TRUE(ItemManager::ownedWeapons->GetItemByModelKey("arms@Vector"));
    EXPECT_EQ(ClaimAfter(1), "Table/Day1");
}

TEST_F(DailyReward, ItCountsCalendarDays) {
    EXPECT_EQ(ClaimAfter(0), "");
    EXPECT_EQ(ClaimAfter(-1), "") << "the clock was set back";
    // Two minutes apart but on different dates, which is enough for the next day's reward.
    Do("set dailyBonusDate '2024-03-10 23:59:00'\nclock '2024-03-11 00:01:00'");
    EXPECT_EQ(ClaimAfter(0), "Table/Day2");
    EXPECT_EQ(ClaimAfter(2), "Table/Day1") << "a day was missed";
    // With an unreadable date the streak of 5 is dropped, so Day 1 is offered and not Day 6.
    Do("set consecutiveConnect 5\nset dailyBonusDate damaged");
    EXPECT_EQ(ClaimAfter(0), "Table/Day1");
}

TEST_F(DailyReward, AStreakOfAnotherVersionFinishesOnTheOlderTable) {
    Do("set consecutiveConnect 8\nset dailyBonusVersion1 0");
    // The older table also supplies the Day 1 after its Day 10; the current table takes over from
    // Day 2.
    for (const char* offer : {"OlderTable/Day9", "OlderTable/Day10", "OlderTable/Day1", "Table/Day2"}) {
        EXPECT_EQ(ClaimAfter(1), offer);
    }
}

TEST_F(DailyReward, BackLeavesTheOfferOpenAndReachesNothingBehindIt) {
    PassTime(24);
    Do("menu\nkey Escape\nwait 1");
    EXPECT_EQ(Do("state")["dailyReward"], true);
    EXPECT_TRUE(Refuses("until text 'Exit Game?' 1")) << "Back reached the main screen behind the offer";
    Do("tap Confirm");
    EXPECT_EQ(DailyReward1::m_consecutiveConnect, 2);
}

TEST_F(DailyReward, APopupLeftOpenDoesNotOutliveItsScene) {
    PassTime(24);
    Do("menu");
    Start(kEliminationDay);
    EXPECT_EQ(Do("state")["dailyReward"], false);
    Do("menu\ntap Confirm");
    // The offer abandoned with the scene was not counted as a claim, so one Confirm brings the
    // streak to 2.
    EXPECT_EQ(DailyReward1::m_consecutiveConnect, 2);
}

TEST(DailyRewardAcrossRestarts, OnlyAClaimMovesTheStreakOn) {
    const TempDir folder;
    const auto visit = [&](const char* clock, const std::string& commands) {
        DriveProcess game(folder.path(), {"--clock", clock});
        return game.Do("menu\n" + commands + "\nstate")["record"]["consecutiveConnect"];
    };
    EXPECT_EQ(visit("2024-03-10 09:00:00", "tap Confirm"), 1);
    // A new day without Confirm leaves the stored streak at 1, and the visit five minutes later
    // can still claim it.
    EXPECT_EQ(visit("2024-03-11 09:00:00", "wait 1"), 1);
    EXPECT_EQ(visit("2024-03-11 09:05:00", "tap Confirm"), 2);
}

}  // namespace
}  // namespace dusk
