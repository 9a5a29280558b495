/*
 * Plays whole fights through the driver's commands and checks them in the play state and in the
 * saved record. The `CombatAcrossRestarts` tests run the game as a process of its own on a
 * temporary folder, so they can stop it, start another on the same folder and see what was kept.
 * The `Combat` tests use the `PlayTest` fixture instead and read the game's static state beside
 * the driver's answers.
 */
#include <fstream>
#include <iterator>

#include "platform/scene/Scenes.h"
#include "support/DriveProcess.h"
#include "support/PlayTest.h"

namespace dusk {
namespace {

using Json = nlohmann::json;
using Combat = PlayTest;

// Gives the first phase of the campaign, as the driver describes it.
Json StartFirstPhase(DriveProcess& game) {
    // One call can carry several commands, one to a line. The phase is returned so that a caller
    // can hold its enemy count and rewards against the result.
    const Json phase = game.Do("give arms@smg 0 0\nphases")["phases"][0];
    game.Do("start " + phase["m_key"].get<std::string>());
    return phase;
}

TEST(CombatAcrossRestarts, TheBotWinsTheFirstPhaseAndItsEarningsAreSaved) {
    const TempDir folder;
    DriveProcess game(folder.path());
    const Json phase = StartFirstPhase(game);
    ASSERT_EQ(game.Do("autoplay 300")["outcome"], 1);
    // Taken between the win and the tap on Continue, when the play's points are complete but the
    // record does not hold them yet. The gains below are measured from here.
    const Json before = game.Do("state");
    game.Do("tap Continue");
    game.Stop();

    const auto tally = [&](const char* counter) { return before["play"]["phasePoints"][counter].get<int>(); };
    DriveProcess restarted(folder.path());
    const Json record = restarted.Do("menu\nstate")["record"];
    const auto gain = [&](const char* member) {
        return record[member].get<int>() - before["record"][member].get<int>();
    };
    EXPECT_EQ(gain("kills"), phase["enemyCount"]);
    EXPECT_EQ(gain("xpScore"), tally("m_killPoint") + tally("m_headshotPoint"));
    // Kill points count double as cash. With 100 of them, 10 of head shot cash and 5 of combo
    // cash, the gain must be 215 plus the phase's reward.
    EXPECT_EQ(gain("money"), 2 * tally("m_killPoint") + tally("m_headShotCash") + tally("m_comboCash") +
                                 phase["m_rewardCash"].get<int>());
    EXPECT_EQ(gain("gold"), tally("m_comboGold") + phase["m_rewardGold"].get<int>());
    EXPECT_EQ(restarted.Do("phases")["phases"][0]["completedLevel"], 1);
}

TEST(CombatAcrossRestarts, OneSeedGivesTheSameResultTwice) {
    // Each run gets a fresh folder, so nothing but the seed can make two runs differ.
    const auto play = [](const char* seed) {
        const TempDir folder;
        DriveProcess game(folder.path(), {"--seed", seed});
        StartFirstPhase(game);
        return game.Do("autoplay 300\nstate")["play"];
    };
    const Json first = play("7");
    EXPECT_EQ(play("7"), first);
    // Without this, a game that ignored its seed would pass.
    EXPECT_NE(play("8"), first);
}

// Characters are posed only when something needs them, and drawing is one such thing.
TEST(CombatAcrossRestarts, DrawingChangesNothingOfAPlay) {
    const auto play = [](bool isDrawn) {
        const TempDir folder;
        DriveProcess game(folder.path(), {"--size", "320x180"});
        game.Do("give arms@smg 0 0\nrecruit Rebel1\nrecruit Rebel2\nstart city 12");
        for (int turn = 0; turn < 40; ++turn) {
            // Ten short waits and thirty seconds of fighting make about 31 seconds, with a picture
            // after each turn in the drawn run only.
            game.Do(turn < 10 ? "wait 0.1" : "autoplay 1");
            if (isDrawn) game.Do("screenshot " + folder / "frame.png");
        }
        return game.Do("state")["play"];
    };
    const Json unseen = play(false);
    // The play must have come to something, or two empty ones would match.
    EXPECT_GT(unseen["totalPoints"]["m_endlessScore1"], 0);
    EXPECT_EQ(play(true), unseen);
}

// The menus' pictures are taken in play without the interface, or without the hands as well.
TEST(CombatAcrossRestarts, APictureLeavesOutWhatItIsAskedToAndPutsItBack) {
    const TempDir folder;
    DriveProcess game(folder.path(), {"--size", "320x180"});
    // There is no crowd to look at before a play begins. `Try` hands the refusal back so that it
    // can be checked.
    EXPECT_FALSE(game.Try("look crowd")["ok"]);
    game.Do("give arms@smg 0 0\nstart city 12\nwait 2\nlook 30 4\nlook crowd");
    // Gives the raw bytes of the file, so two pictures are equal only if their files are.
    const auto picture = [&](const std::string& name, const std::string& leftOut) {
        game.Do("screenshot " + folder / name + " " + leftOut);
        std::ifstream file(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string whole = picture("whole.png", "");
    const std::string bare = picture("bare.png", "bare");
    EXPECT_NE(bare, whole);
    EXPECT_NE(picture("world.png", "world"), bare);
    // No command lets time pass between the pictures, so with nothing left out the first one has
    // to come back byte for byte.
    EXPECT_EQ(picture("again.png", ""), whole);
}

TEST(CombatAcrossRestarts, AnEndlessRunClearsThreeWavesAndKeepsItsBests) {
    const TempDir folder;
    DriveProcess game(folder.path());
    game.Do("give arms@carbine 5 0\nrecruit Rebel1\nset armorCapacity 5000\nstart city 1");
    Json play;
    // `play` is null at first. Indexing it by name makes it an object with a null member, which is
    // unlike 4, so the loop starts without a special case. It ends when wave 4 begins or after 900
    // turns.
    for (int second = 0; second < 900 && play["endlessWave"] != 4; ++second) {
        play = game.Do("autoplay 1\nstate")["play"];
    }
    ASSERT_EQ(play["endlessWave"], 4);
    // The run is broken off with no result screen, so what the restart finds must have been saved
    // along the way.
    game.Stop();

    DriveProcess restarted(folder.path());
    const Json record = restarted.Do("menu\nstate")["record"];
    // Wave 4 has begun but is not cleared, so 3 is the best.
    EXPECT_EQ(record["endlessBestWave1"], 3);
    EXPECT_EQ(record["endlessBestScore1"], play["totalPoints"]["m_endlessScore1"]);
    EXPECT_EQ(record["endlessBestWaveScore1"], record["endlessBestScore1"]);
    EXPECT_EQ(record["kills"], play["totalPoints"]["m_KillsCount"]);
    EXPECT_EQ(record["endlessBestWave2"], 0);
    EXPECT_EQ(record["remainPlayCount"], 8);
}

TEST_F(Combat, AnIdlePlayerIsKilledAndCanBuyOneContinue) {
    // A continue costs 10 gold, as the 9 left below show, so 19 pays for exactly one and the next
    // death ends the play.
    Do("set gold 19");
    Start(kEliminationDay);
    Do("until text 'Continue Play' 180");
    EXPECT_LE(Play()["health"], 0);
    // At the offer the player is dead but the play is still open. It ends only when no continue is
    // bought.
    EXPECT_EQ(Play()["ended"], false);

    Do("tap BtnBuy");
    EXPECT_FALSE(PlayerHealth::m_isDead);
    EXPECT_EQ(PersistentData::gold, 9);
    Do("until text 'Mission Failed' 120");
}

TEST_F(Combat, ASurvivalPhaseEndsInOneAirStrike) {
    Start(kSurvivalDay);
    MakeUnkillable();
    const int money = PersistentData::money;
    driver.Await(
        "the end", [] { return GamePlayManager::isGamePlayEnd; }, 41);
    // Counted at the end and before the strike, since these are the kills that the record must
    // show later.
    const int alive = Play()["alive"];
    ASSERT_GT(alive, 0);

    Do("wait 0.8");
    const Object& post = *GamePlayManager::m_playerPoint;
    int explosions = 0;
    for (const Object* blast : Scenes::CurrentRoot().children()) {
        if (blast->name != "Explosion") continue;
        ++explosions;
        const Vec3 away = blast->position() - post.position();
        // Each blast lies 7 to 20 away from the player's post. The limit of 143 degrees to either
        // side of its forward direction leaves a wedge of 74 degrees free behind it.
        EXPECT_TRUE(glm::length(away) >= 7 && glm::length(away) <= 20) << glm::length(away);
        EXPECT_LE(AngleBetween(away, post.forward()), 143);
    }
    EXPECT_EQ(explosions, 14);
    EXPECT_EQ(Play()["alive"], 0);
    Do("until text 'Mission Complete'");
    LeaveResult();
    EXPECT_EQ(PersistentData::kills, alive);
    // The strike's victims count as kills but bring no cash, so the phase's reward is the whole
    // gain.
    EXPECT_EQ(PersistentData::money - money, FirstWeek(kSurvivalDay).m_rewardCash);
}

TEST_F(Combat, TheSquadKillsOnItsOwn) {
    Do("recruit Rebel1\nrecruit Soldier1_1");
    Start(kEliminationDay);
    MakeUnkillable();
    driver.Await(
        "three kills", [] { return GamePlayManager::phasePoints.m_KillsCount >= 3; }, 120);
    // The player's magazine is still full, so the kills belong to the squad.
    EXPECT_EQ(Play()["magazine"], 30);
}

TEST_F(Combat, EveryWeaponFiresReloadsAndKills) {
    // Without bombs, a kill by the player has to come from the weapon under test.
    Do("set ownedBombCount 0");
    for (const auto& [key, definition] : ItemManager::sellWeapons()) {
        SCOPED_TRACE(key);
        Do("give " + key + " 0 0");
        Start(kEliminationDay);
        MakeUnkillable();
        const Json fresh = Play();
        ASSERT_EQ(fresh["weapon"], key);
        for (int second = 0; second < 90 && GamePlayManager::phasePoints.m_KillsCount == 0; ++second) Do("autoplay 1");
        EXPECT_GT(GamePlayManager::phasePoints.m_KillsCount, 0);

        Do("wait 5\ntap BtnReload\nwait 6");
        EXPECT_EQ(Play()["magazine"], fresh["magazine"]);
        // A full magazine alone would prove little. The smaller reserve shows that shots were
        // fired and replaced from it.
        EXPECT_LT(Play()["reserve"], fresh["reserve"]);
    }
}

}  // namespace
}  // namespace dusk
