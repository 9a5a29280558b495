/*
 * Plays whole sessions from start to result and checks the rules at their edges: who stands where,
 * what a hit costs, and what may still happen once a play has ended. Events are set off directly
 * with Hit and Win or through scripted taps, and the outcome is read from the play's state, the
 * saved record and the result screen. Several tests put two endings close together, because the
 * first must settle the play and the second must change nothing.
 */
#include "data/catalogue/SoldierInfo.h"
#include "play/hud/ShowMobileUI.h"
#include "support/PlayTest.h"

namespace dusk {
namespace {

using Session = PlayTest;

TEST_F(Session, ArmourTakesWholeHitsUntilItIsGone) {
    Do("set armorCapacity 50");
    Start(kEliminationDay);
    // The armour of 50 takes the whole 60 and goes to -10, and the 10 too many do not pass on to
    // health. The next hit finds no armour and costs its full 20.
    Hit(60);
    EXPECT_EQ(Play()["armor"], -10);
    EXPECT_EQ(Play()["health"], 100);
    Hit(20);
    EXPECT_EQ(Play()["health"], 80);
}

// The map has Point1 and four posts after it, Point2 to Point5.
TEST_F(Session, TheSquadTakesThePointsInTurnPassingOverThePlayers) {
    // Tells an inactive point from an active one without a soldier, which is where the player
    // stands, and from one with a soldier beneath it.
    const auto holds = [](int number) {
        const Object& point = GamePlayManager::m_DefensePoint->parent()->Child("Point" + std::to_string(number));
        return point.activeSelf() ? point.GetInChildren<SoldierInfo>() ? "member" : "empty" : "off";
    };
    Do("recruit Rebel1\nrecruit Rebel2");
    FirstWeek(kEliminationDay).m_playerPoint = "Point2";
    Start(kEliminationDay);
    EXPECT_EQ(GamePlayManager::m_playerPoint->name, "Point2");
    EXPECT_EQ(GamePlayManager::m_player->position(), GamePlayManager::m_playerPoint->position() + kUp * 1.5f);
    const std::vector<std::string> twoAroundThePlayer{holds(1), holds(2), holds(3), holds(4), holds(5)};
    // The player holds Point2, so the two recruits go to Point1 and Point3, and the points left
    // over are switched off.
    EXPECT_EQ(twoAroundThePlayer, (std::vector<std::string>{"member", "empty", "member", "off", "off"}));
    Quit();
    LeaveResult();

    for (const char* key : {"Soldier1_1", "Soldier2_1", "Soldier1_2", "Soldier2_2"}) Do(std::string("recruit ") + key);
    FirstWeek(kEliminationDay).m_playerPoint = "";
    Start(kEliminationDay);
    EXPECT_EQ(GamePlayManager::m_playerPoint->name, "Point1");
    // Six are recruited by now, but the player holds one of the five points.
    EXPECT_EQ(GamePlayManager::m_soldiers.size(), 4) << "there is no post for the others";
    for (int number = 2; number <= 5; ++number) EXPECT_STREQ(holds(number), "member") << number;
}

TEST_F(Session, AWinCannotBePausedEndedOrPaidAgain) {
    Start(kEliminationDay);
    // Read after Start, so that the difference below is what the win alone paid.
    const int money = PersistentData::money;
    Win();
    Do("wait 0.5\nkey Escape\ntap BtnHudPause\ntap BtnAddAmmo");
    EXPECT_FALSE(Shows("Pause"));
    // The win slows time to 0.4. A pause would have made it 0.
    EXPECT_FLOAT_EQ(Time::scale, 0.4f);
    // A second ending, with another outcome, must not replace the win.
    GamePlayManager::instance->EndPhase(PlayOutcome::abort, true);

    AwaitResult();
    Do("key Escape");
    EXPECT_FALSE(Shows("Pause"));
    EXPECT_TRUE(Shows("Mission Complete"));
    // The handler is called twice without a frame between, as a quick double tap might do, and the
    // reward must still come once.
    Result().m_btnContinue->_onClcik();
    Result().m_btnContinue->_onClcik();
    EXPECT_EQ(PersistentData::money - money, FirstWeek(kEliminationDay).m_rewardCash);
}

TEST_F(Session, AWinInTheFrameOfADeathWithdrawsTheOffer) {
    Do("set gold 10");
    Start(kSurvivalDay);
    Hit(10'000);
    // No frame runs between the hit and the win, so the offer is due just as the phase is won.
    Win();
    AwaitResult();
    EXPECT_FALSE(PlayUIManager::instance->m_morePlayUI->activeSelf());
}

TEST_F(Session, QuittingBetweenEndlessWavesSettlesNothingMore) {
    Do("start city 1\nwait 0.2");
    GamePlayManager::phasePoints.KillEnemy(100, 200);
    Win();
    // The wave's earnings are settled by the win, so this record is what must still stand after
    // quitting.
    const nlohmann::json settled = Do("state")["record"];
    const nlohmann::json run = Play()["totalPoints"];

    Do("wait 3.9");
    Quit();
    AwaitResult();
    // Time runs at full speed again, so that a next wave still waiting to start would do so within
    // the two seconds.
    Time::scale = 1;
    Do("wait 2");
    EXPECT_EQ(Play()["ended"], true);
    EXPECT_EQ(Play()["totalPoints"], run);

    LeaveResult();
    const nlohmann::json record = Do("state")["record"];
    for (const char* member : {"money", "gold", "score", "kills"}) EXPECT_EQ(record[member], settled[member]) << member;
}

TEST_F(Session, TheEndStopsAReloadAndTheGunAndKeepsEveryRound) {
    const auto gun = ItemManager::ownedWeapons->GetItemByModelKey("arms@smg");
    const int owned = gun->ammo;
    Start(kSurvivalDay);
    const int clip = Play()["magazine"];
    Do("tap BtnFire\nwait 0.1");
    const int fired = clip - int(Play()["magazine"]);
    // With no round fired, the sums below would hold without proving anything.
    ASSERT_GT(fired, 0);

    Do("tap BtnReload\nwait 1.2");
    // The win comes in the middle of the reload, when rounds are on their way between reserve and
    // magazine.
    Win();
    Do("wait 1\ntap BtnFire\ntap BtnBomb");
    AwaitResult();
    EXPECT_EQ(gun->ammo, owned - fired);
    EXPECT_EQ(OwnedWeapons(true).GetItemByModelKey("arms@smg")->ammo, owned - fired);
    // The magazine's rounds have gone back to the reserve, so it shows 0 and the total lacks just
    // those fired.
    EXPECT_EQ(ShowMobileUI::instance->m_txtBullet->text, "0 / " + std::to_string(owned - fired));
    EXPECT_EQ(PersistentData::ownedBombCount, 5);
}

TEST_F(Session, TheSurvivalClockCannotWinUnderTheContinueOffer) {
    Do("set gold 10");
    Start(kSurvivalDay);
    Hit(10'000);
    // The clock runs out while the offer is open. The win has to wait until the player buys on,
    // and then comes at once.
    GamePlayManager::m_SurvivalTime = 0;
    Do("wait 1");
    EXPECT_EQ(Play()["ended"], false);

    Do("tap BtnBuy");
    AwaitResult();
    EXPECT_EQ(Result().m_playRsult, PlayOutcome::complete);
}

TEST_F(Session, LentWeaponsAreFullEachTimeAndNeverOwned) {
    const nlohmann::json owned = Do("state")["weapons"];
    Start(kFirstBonus);
    const nlohmann::json fresh = Play();
    EXPECT_EQ(fresh["health"], 500);
    EXPECT_EQ(GamePlayManager::m_soldiers.size(), 1);
    Do("wait 0.5\ntap BtnFire\nwait 0.5");
    // Makes sure that rounds were used, or finding the gun full the second time would prove
    // nothing.
    ASSERT_NE(Play()["magazine"], fresh["magazine"]);
    Quit();
    LeaveResult();

    Start(kFirstBonus);
    EXPECT_EQ(Play()["magazine"], fresh["magazine"]);
    EXPECT_EQ(Play()["reserve"], fresh["reserve"]);
    EXPECT_EQ(Do("state")["weapons"], owned);
}

TEST_F(Session, WinningTheLastPhaseCompletesTheGame) {
    FirstWeek(kEliminationDay).m_isLast1 = true;
    Start(kEliminationDay);
    Win();
    AwaitResult();
    Do("tap BtnContinue\nuntil scene _CompleteGame1 1");
}

}  // namespace
}  // namespace dusk
