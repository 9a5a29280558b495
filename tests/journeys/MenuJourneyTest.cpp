/*
 * Plays through the menus with text commands and compares what the screen shows with the player's
 * values, which the tests can read directly because the game runs in the same process. A test
 * first brings the player to some level or count, then taps its way through and looks at the
 * result. Where storing matters, a second process is started on the same data folder and asked for
 * its state.
 */
#include <fmt/core.h>

#include "data/text/LanguageData1.h"
#include "menus/UIManager.h"
#include "platform/audio/Sound.h"
#include "support/DriveProcess.h"
#include "support/MenuScreensTest.h"

namespace dusk {
namespace {

using Json = nlohmann::json;

class MenuJourney : public MenuScreensTest {
protected:
    // Comes back from a play in which the player reached that level.
    void ReturnAtLevel(int level) {
        // The level is raised during a play, so that the menus meet it on the way back, which is
        // when rewards and prompts are due.
        Start(kEliminationDay);
        ReachLevel(level);
        Quit();
        BackToMenus();
    }

    // Touches a slider at that share of its width.
    void Slide(const std::string& slider, float share) {
        // The rectangle is read as left, bottom or top edge, width and height. With a left edge of
        // 100 and a width of 200, a share of 0.99 touches x = 298, at half the height.
        const std::vector<float> rect = Element(slider)["rect"];
        Do(fmt::format("touch down 0 {0} {1}\ntouch up 0 {0} {1}", rect[0] + rect[2] * share, rect[1] + rect[3] / 2));
    }
};

TEST_F(MenuJourney, AnEndlessRunCostsTwoPlaysAndCanBeTakenUpAgain) {
    EXPECT_TRUE(Refuses("tap BtnEndless"));
    ReachLevel(2);
    PersistentData::m_preLevel = 100;  // keeps the level prompts out of the way
    Do("give arms@carbine 5 0\nrecruit Rebel1\nset remainPlayCount 5\nmenu\ntap 'Endless Mode'");
    EXPECT_TRUE(Shows("Unlock at level 4"));
    EXPECT_TRUE(Refuses("tap Airport"));

    Do("tap 'Industrial City'");
    EXPECT_TRUE(Refuses("tap BtnPlaySaved"));
    Do("tap 'Play New'\nwait 1");
    // Advances one second at a time, for at most 300 seconds, and stops as soon as the second wave
    // begins, so that one wave is complete.
    for (int second = 0; second < 300 && Play()["endlessWave"] != 2; ++second) Do("autoplay 1");
    Quit();
    BackToMenus();
    EXPECT_TRUE(Shows("Industrial City (Endless Mode)"));
    EXPECT_EQ(TextOf("TxtBestWave"), "1");
    // The run took two of the five plays set above.
    EXPECT_TRUE(Shows("3 / 10"));

    Do("tap 'Wave Ranking'\nuntil text Leaderboards 1\nkey Escape\ntap 'Play Wave 2'\nwait 1");
    EXPECT_EQ(Play()["endlessWave"], 2);
    EXPECT_EQ(Play()["totalPoints"]["m_endlessScore1"], PersistentData::endlessBestWaveScore1);
    Quit();
    BackToMenus();

    // Taking up wave 2 cost two more plays, from 3 down to 1, so a new run can no longer be paid
    // for.
    Do("tap 'Play New'");
    EXPECT_EQ(UIManager::m_OpenedMenu, UIManager::instance->addRemainPlayUI.get()) << "one play is not enough";
    Do("key Escape\nkey Escape");
    EXPECT_EQ(TextOf("BtnCity/TxtBest"), "Wave 1");
}

TEST_F(MenuJourney, TheAirportStaysOpenToWhoeverHasABestThere) {
    ReachLevel(2);
    // Level 2 is below the level 4 that the previous test sees demanded, so only the stored best
    // of 5 can open this map. The run then resumes at wave 6.
    Do("set endlessBestWave2 5\nmenu\ntap 'Endless Mode'\ntap Airport");
    for (const char* text : {"Airport (Endless Mode)", "Wave 6", "Wave 9", "..."}) EXPECT_TRUE(Shows(text)) << text;
    Do("tap 'Play Wave 6'\nwait 1");
    EXPECT_EQ(GamePlayManager::m_endlessKind, Phases::PhaseKindEnum1::endless_airport1);
}

TEST_F(MenuJourney, NewLevelsBringOneRewardAndEachPromptComesOnce) {
    const int gold = PersistentData::gold;
    ReturnAtLevel(2);
    EXPECT_TRUE(Shows("+ 8,000"));
    EXPECT_EQ(PersistentData::gold, gold + 8);
    Do("tap Continue\nuntil text 'Please Rate Us!' 1\ntap Cancel");
    EXPECT_TRUE(Refuses("tap Confirm")) << "the invitation to sign in waits for level 3";

    ReturnAtLevel(6);
    // Going from level 2 to 6 adds 20 gold in one reward, on top of the 8 for level 2.
    EXPECT_EQ(PersistentData::gold, gold + 8 + 20);
    Do("signin fail\ntap Continue\ntap Confirm\nuntil text 'Sign in failed' 1\ntap Close");
    EXPECT_FALSE(Shows("Please Rate Us!"));

    ReturnAtLevel(6);
    EXPECT_EQ(PersistentData::gold, gold + 8 + 20);
    Do("tap Select");  // nothing covers the phases
}

TEST_F(MenuJourney, OptionsArePreviewedAtOnceAndStoredOnlyByConfirm) {
    // Leaves the options open with all changes made but not confirmed, so that each caller can
    // choose its own way out.
    const auto change = [&] {
        Do("tap BtnOption");
        Slide("SliderMusic", 0.01f);
        Slide("SliderSensitivity", 0.99f);
        Do("tap DropLanguage\ntap 한국어");
        EXPECT_EQ(Mixer::Level("musicVol"), Mixer::kSilent);
        EXPECT_TRUE(Shows("레벨 0"));
    };
    change();
    // The preview has already switched the language, so the buttons must be tapped by their Korean
    // names.
    Do("tap 취소");
    EXPECT_EQ(Mixer::Level("musicVol"), 0);
    EXPECT_TRUE(Shows("Level 0"));

    change();
    Do("key Escape");
    EXPECT_TRUE(Shows("레벨 0")) << "Back keeps the preview";
    // The screen is still Korean here, yet the stored language and sensitivity are the old ones,
    // so Back neither undoes nor stores.
    EXPECT_EQ(PersistentData::language1, LanguageData1::kEnglish);
    EXPECT_EQ(PersistentData::sensitivity1, 50);

    change();
    Do("tap BtnGPGS\nuntil text 연결됨 1\ntap 확인");
    Slide("SliderQuality", 0.01f);

    // A new process has nothing but the files in the sandbox to go by, so its record and its
    // Korean menu prove what Confirm wrote.
    DriveProcess restarted(sandbox.path(), {"--clock", "2024-03-10 18:00:00"});
    const Json record = restarted.Do("menu\nuntil text 플레이 1\nstate")["record"];
    EXPECT_EQ(record["musicVolume"], 0);
    EXPECT_EQ(record["soundVolume"], 100);
    EXPECT_EQ(record["sensitivity1"], 100);
    EXPECT_EQ(PersistentData::m_graphcsQuality1, "low1");
}

TEST_F(MenuJourney, WinningTheLastPhaseCompletesTheGame) {
    // The last phase is looked up rather than named, so the test still ends the game when phases
    // are added.
    const CateItem1& lastWeek = *Phases::cates1.ValueAt(Phases::cates1.size() - 1);
    Do("start " + lastWeek.m_phases.ValueAt(lastWeek.m_phases.size() - 1)->m_key + "\nwait 0.2");
    Win();
    AwaitResult();
    Do("tap BtnContinue\nuntil scene _CompleteGame1\nuntil text 'You Held the Line' 1");
    EXPECT_EQ(Time::scale, 0);

    Do("tap Continue\nuntil scene _Main_NonPlay");
    EXPECT_EQ(UIManager::instance->m_CurrUI->name, "BattleSelectUI2");
}

}  // namespace
}  // namespace dusk
