/*
 * Checks how the game starts, what it does with damaged preferences, and the rules the menu
 * applies before a play. The start-up tests run the game as a separate process, since they need
 * restarts on one data folder and a real exit. The others run it inside the test, where they can
 * set game state directly and call the managers on it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "data/saves/SerialData1.h"
#include "drive/Commands.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Files.h"
#include "shell/LoadingScene.h"
#include "shell/MainManager1.h"
#include "shell/SceneQuality1.h"
#include "shell/TutorialManager.h"
#include "support/DriveProcess.h"
#include "support/GameTest.h"

namespace dusk {
namespace {

// Maps each file's path to its contents, so comparing two maps reveals a file added, removed or
// changed. An unreadable file throws instead of being left out.
std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path()] = Files::Read(entry.path()).value();
    }
    return files;
}

TEST(StartUp, WhicheverSceneOpensFirstANewPlayerReachesTheTutorialAndAnOldOneTheMenu) {
    for (const char* first : {kLoadingScene, kStartDataScene, kMenuScene, "Subway1_c", kCompleteGameScene}) {
        SCOPED_TRACE(first);
        const TempDir data;
        // The temporary process is stopped, and its exit status checked, at the end of this
        // statement. The next line is therefore a restart on the folder that the first run left
        // behind.
        DriveProcess(data.path(), {"--scene", first}).Do("until scene ApocalypticCity1_b_day");
        DriveProcess(data.path(), {"--scene", first}).Do("wait 2\nuntil scene _Main_NonPlay 0");
    }
}

TEST(StartUp, DamagedPreferencesShowTheExitPopupAndNoFileChanges) {
    const TempDir data;
    DriveProcess(data.path()).Do("menu\nset money 4321");
    const std::string sound = Files::Read(data / "preferences.json").value();

    for (const std::string& damaged :
         {nlohmann::json{{SerialData1::kTablePreference, "AAAA"}}.dump(), sound.substr(9)}) {
        for (const char* first : {kLoadingScene, kStartDataScene}) {
            SCOPED_TRACE(first);
            Files::Write(data / "preferences.json", damaged);
            // Taken before the process starts, so anything written during start-up counts as a
            // change too.
            const auto before = FilesIn(data.path());
            DriveProcess game(data.path(), {"--scene", first});
            // Escape must not dismiss the popup: the Exit Game button still has to be there to tap
            // below.
            game.Do("until text 'Wrong Saved Data! Remove Saved data.'\nkey Escape");
            EXPECT_EQ(game.Try("tap BtnCross")["ok"], false) << "the only way on is to quit";
            game.Do("tap 'Exit Game'");
            EXPECT_TRUE(game.Try("state").is_null()) << "it has quit";
            EXPECT_EQ(FilesIn(data.path()), before);
        }
    }

    // With the good file back the money is still 4321, so the damaged runs cost the player
    // nothing.
    Files::Write(data / "preferences.json", sound);
    EXPECT_EQ(DriveProcess(data.path()).Do("menu\nstate")["record"]["money"], 4321);
}

using ShellTest = GameTest;

TEST_F(ShellTest, TheMenuTutorialTakesBackItsPurchasesAndRefundsEachOnce) {
    Do("menu\ngive arms@smg 0 0\ngive arms@smg\nrecruit Rebel1\nrecruit Rebel2\nset money 0\nset ownedBombCount 1");
    PersistentData::tutorialStep = 1;
    // The second pass finds nothing left to take back, so the money must stay the same. It began
    // at 0 and is therefore exactly the refunds: one gun and Rebel1. Rebel2 leaves as well but
    // adds nothing to the expected sum.
    for (int check = 0; check < 2; ++check) {
        EXPECT_EQ(TutorialManager::Check(), 1);
        EXPECT_EQ(PersistentData::money, ItemManager::WeaponDefinition("arms@smg")->m_money +
                                             ItemManager::SoldierDefinition("Rebel1")->m_money);
    }
    const auto state = Do("state");
    EXPECT_EQ(state["weapons"][0]["count"], 1);
    EXPECT_EQ(state["hands"], nlohmann::json::array({nullptr, nullptr}));
    EXPECT_TRUE(state["soldiers"].empty());
    EXPECT_EQ(PersistentData::ownedBombCount, 5);
    EXPECT_TRUE(TutorialManager::isTutorial);
}

TEST_F(ShellTest, APlayNeedsAGunInHandAndDeploysTheChosenOrInEndlessEveryone) {
    Do("menu\nrecruit Rebel1\nrecruit Rebel2");
    ItemManager::ownedSoldiers->GetItemByModelKey("Rebel1")->selected1 = false;
    const PhasePtr phase = Phases::cates1.ValueAt(1)->m_phases.ValueAt(0);
    // A reference, so it shows what each later StartPlay call deploys.
    const auto& deployed = PersistentData::itemManager->deployedSoldiers->list;

    // With no weapon equipped, StartPlay must neither begin a play nor start loading a scene.
    PersistentData::itemManager->equipedWeapons->DeleteAll();
    MainManager1::StartPlay(phase);
    EXPECT_FALSE(MainManager1::isPlaying || Scenes::IsLoading());

    Do("give arms@smg 0 0");
    MainManager1::StartPlay(phase);
    ASSERT_EQ(deployed.size(), 1);
    EXPECT_EQ(deployed.at("Point2").m_soldier->soldierKey, "Rebel2");
    // Endless play ignores selected1, so Rebel1 is deployed as well.
    MainManager1::StartPlayEndless(Phases::PhaseKindEnum1::endless_city1, 1, 0);
    EXPECT_EQ(deployed.size(), 2);
}

TEST_F(ShellTest, TheRenderScaleFallsWithTheScreensSizeAndTheQuality) {
    struct Case {
        int width, height;
        float standard, low;
    };
    FinishStartUp(driver);
    for (const Case screen : {Case{1280, 720, 1, 1},
                              {1920, 1080, 1, 0.7f},
                              {2400, 1080, 0.9f, 0.6f},
                              {3840, 2160, 0.5f, 0.3f},
                              {7680, 4320, 0.3f, 0.3f}}) {
        Screen::width = screen.width;
        Screen::height = screen.height;
        // The two names differ only in case but select different scales: at 1920 by 1080, "LOW1"
        // keeps 1 while "low1" gives 0.7.
        SceneQuality1::SetStaticQuality("LOW1");
        EXPECT_FLOAT_EQ(Graphics::renderScale, screen.standard) << screen.width;
        SceneQuality1::SetStaticQuality("low1");
        EXPECT_FLOAT_EQ(Graphics::renderScale, screen.low) << screen.width;
        EXPECT_TRUE(Graphics::IsLowQuality());
    }
}

}  // namespace
}  // namespace dusk
