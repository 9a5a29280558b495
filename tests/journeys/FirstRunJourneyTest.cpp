/*
 * Goes through a player's first run by way of the interface: the opening fight, the daily bonus,
 * the menu tutorial, a campaign phase, some shopping, and a restart that has to find it all again.
 * `FollowHints` follows the tutorial and returns the captions it met, which are compared with
 * `MenuTutorialCaptions`. The `FirstRun` tests start one process after another on the same folder,
 * while the `MenuTutorial` tests stay inside the fixture, where they set the money, the step and
 * the time directly.
 */
#include <gmock/gmock.h>

#include "data/text/LanguageData1.h"
#include "shell/LoadingScene.h"
#include "support/DriveProcess.h"
#include "support/FollowHints.h"
#include "support/MenuScreensTest.h"

namespace dusk {
namespace {

using Json = nlohmann::json;

// With a fixed clock a restart falls on the same day, so no second daily bonus gets in the way of
// the taps.
const std::vector<std::string> kSameDay{"--clock", "2024-03-10 12:00:00"};

std::vector<std::string> MenuTutorialCaptions() {
    std::vector<std::string> captions;
    // The order is that in which the hints appear. `select_gun` is there three times because three
    // different steps ask for it.
    for (const char* key :
         {"enter_shop", "select_gun", "buy_this_gun", "recruit_to_fight_together", "select_squad_members",
          "recruit_squad_members", "eqiup_gun1", "select_gun", "eqiup_gun", "equip_gun_to_squads", "select_gun",
          "equip_gun_to_squads1", "go_to_main", "fight_zombies_for_survival"}) {
        captions.push_back(LanguageData1::GetText(key));
    }
    return captions;
}

std::vector<std::string> FollowHints(DriveProcess& game) {
    // The qualified name is needed, since the plain one would find only the function being defined
    // here.
    return dusk::FollowHints([&](const std::string& commands) { return game.Do(commands); });
}

// A failed `ASSERT_EQ` leaves only this function, which is why it returns void. The calling test
// goes on with its next line.
void WinAndReturn(DriveProcess& game) {
    ASSERT_EQ(game.Do("wait 1\nautoplay 400")["outcome"], 1);
    game.Do("tap Continue\nuntil scene _Main_NonPlay");
}

TEST(FirstRun, ByTapsAloneFromAnEmptyFolderToARestartThatFindsItAll) {
    const TempDir folder;
    DriveProcess game(folder.path(), kSameDay);
    // No tap has been made yet: an empty folder leads straight into the opening fight.
    game.Do("until scene ApocalypticCity1_b_day");
    WinAndReturn(game);

    game.Do("until text 'Daily Bonus' 1\ntap Confirm");
    ASSERT_EQ(FollowHints(game), MenuTutorialCaptions());

    game.Do("tap 'Week 1'\ntap Play\ntap 'Day 1'\ntap Select\nuntil text '1 / 1' 1\ntap Play!");
    WinAndReturn(game);
    game.Do("until text 'Level Up!' 1\ntap Continue");
    // `Try` is used because the popup may not be there, and its absence is no failure.
    game.Try("tap Cancel");  // the request for a rating, if the play was worth a second level

    game.Do("tap Shop\ntap Weapons\ntap Content/arms@revolver\ntap BtnBuyCash");
    game.Do("tap Content/arms@smg\ntap Upgrade\ntap BtnBuyGold\ntap BtnBack");
    game.Do("tap Equipment\ntap Player\ntap Content/arms@revolver\ntap BtnEquip2");
    const Json before = game.Do("state");
    game.Stop();

    DriveProcess restarted(folder.path(), kSameDay);
    const Json after = restarted.Do("until scene _Main_NonPlay\nwait 1\nstate");
    EXPECT_EQ(after["hands"], Json({"arms@smg", "arms@revolver"}));
    EXPECT_EQ(after["weapons"], before["weapons"]);
    EXPECT_EQ(after["weapons"][0]["count"], 2);
    EXPECT_EQ(after["weapons"][0]["upgradeLevel"], 1);
    EXPECT_EQ(after["soldiers"][0]["soldierKey"], "Rebel1");
    for (const char* member : {"money", "gold", "xpScore", "kills", "consecutiveConnect"}) {
        EXPECT_EQ(after["record"][member], before["record"][member]) << member;
    }
    // 100 is the step of a finished tutorial, at which no more hints appear.
    EXPECT_EQ(after["record"]["tutorialStep"], 100);
    EXPECT_EQ(restarted.Do("phases")["phases"][0]["completedLevel"], 1);
    restarted.Do("tap Play\ntap Play\ntap Select");  // no reward and no hint is in the way
}

TEST(FirstRun, AMenuTutorialThatWasBrokenOffBeginsAgainWithNothingLost) {
    const TempDir folder;
    DriveProcess game(folder.path(), kSameDay);
    // Step 1 is where the menu tutorial begins, so the opening fight need not be played.
    game.Do("set tutorialStep 1");
    game.Stop();

    DriveProcess second(folder.path(), kSameDay);
    const Json money = second.Do("until scene _Main_NonPlay\ntap Confirm\nstate")["record"]["money"];
    // Buys the gun that the hints ask for and then stops, with the rest of the tutorial still to
    // come.
    second.Do("wait 0.7\nkey Escape\ntap Shop\nwait 0.7\ntap Content/arms@smg\nwait 0.7\ntap BtnBuyCash");
    second.Stop();

    DriveProcess third(folder.path(), kSameDay);
    // The purchase above must not have cost the player anything once the tutorial begins again, so
    // the money is at least what it was before.
    EXPECT_GE(third.Do("until scene _Main_NonPlay\nstate")["record"]["money"], money);
    EXPECT_EQ(FollowHints(third), MenuTutorialCaptions());
}

class MenuTutorial : public MenuScreensTest {
protected:
    // Waits for the loading scene first. If the menu were already showing, waiting for it alone
    // would be over before the reload had begun.
    void Begin() {
        PersistentData::tutorialStep = 1;
        LoadingScene::InitLoad();
        Do("until scene _LoadingScene\nuntil scene _Main_NonPlay");
    }
    std::vector<std::string> Follow() {
        return dusk::FollowHints([&](const std::string& commands) { return Do(commands); });
    }
};

TEST_F(MenuTutorial, ItCanBeFinishedWithNoMoney) {
    PersistentData::money = 0;
    Begin();
    Follow();
    Do("tap BtnBack");
    // Once the player has gone back, the last caption is the only one still to come, and following
    // it finishes the tutorial.
    EXPECT_THAT(Follow(), testing::ElementsAre(MenuTutorialCaptions().back()));
    EXPECT_EQ(PersistentData::tutorialStep, 100);
}

TEST_F(MenuTutorial, ADailyRewardThatFallsDueUnderAHintCanBeClaimed) {
    Begin();
    // Lets a day pass while the tutorial is waiting, so the reward falls due in the middle of it.
    // Claiming it must not use up a hint, so the full list of captions is still expected.
    PassTime(24);
    Do("until text 'Daily Bonus' 11\ntap Confirm");
    EXPECT_EQ(Follow(), MenuTutorialCaptions());
}

}  // namespace
}  // namespace dusk
