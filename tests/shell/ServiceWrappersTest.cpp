/*
 * Plays the game from its menu to check what the advert, sign-in, sharing and sound wrappers do
 * for their callers. Tests call a wrapper directly, then use Do to let the game run, because
 * answers and on-screen cards come with later frames. The fixture gathers advert results in one
 * list, so their number and order are checked along with their values.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Paths.h"
#include "platform/storage/Preferences.h"
#include "shell/AdManager1.h"
#include "shell/Audio1.h"
#include "shell/GPGSManager.h"
#include "shell/GeneralShare.h"
#include "shell/MainManager1.h"
#include "support/GameTest.h"
#include "support/Listen.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using AdResult = MonoAdsHelperBase1::AdShowResult;

class ServiceWrappersTest : public GameTest {
protected:
    ServiceWrappersTest() { Do("menu\nwait 0.5"); }

    bool ShowAdvert() {
        return AdManager1::ShowAds(AdManager1::PlacementEnum::rewardedVideo,
                                   [this](auto, AdResult result, const std::string&) { results.push_back(result); });
    }

    std::vector<AdResult> results;
};

TEST_F(ServiceWrappersTest, TheAdvertCardFinishesOrIsSkippedAndTheMusicWaitsForIt) {
    Audio1::PlayMusic();
    Do("wait 0.2");
    // Letting the card run for 3.2 seconds gives Finished; the Skip button and Escape both give
    // Skipped.
    for (const char* answer : {"wait 3.2", "wait 1\ntap Skip", "key Escape"}) {
        ASSERT_TRUE(ShowAdvert());
        Do("until text 'Advert Break'");
        EXPECT_FALSE(Audio1::instance->m_music->isPlaying());
        Do(answer);
        Do("wait 0.1");
        EXPECT_TRUE(Audio1::instance->m_music->isPlaying());
    }
    // Longer than the first card ran, so a late second answer to a skipped advert would show up as
    // a fourth result.
    Do("wait 4");
    EXPECT_THAT(results, ElementsAre(AdResult::Finished, AdResult::Skipped, AdResult::Skipped));
}

TEST_F(ServiceWrappersTest, EveryAdvertAttemptCountsForItsDay) {
    Do("ads failed");
    EXPECT_TRUE(ShowAdvert());
    Do("wait 0.1\nads none");
    // With no advert to show, the call returns false and adds no result, yet it still raises the
    // day's count from 1 to 2.
    EXPECT_FALSE(ShowAdvert());
    EXPECT_EQ(Preferences::GetInt("CapCount1"), 2);

    Do("clock '2026-03-11 00:00:01'\nads finished");
    EXPECT_TRUE(ShowAdvert());
    Do("wait 0.1");
    EXPECT_EQ(Preferences::GetInt("CapCount1"), 1);
    EXPECT_EQ(Preferences::GetString("CapDate1"), "2026-03-11");
    EXPECT_THAT(results, ElementsAre(AdResult::Failed, AdResult::Finished));
}

TEST_F(ServiceWrappersTest, ScoresReachTheBoardScreenOnceSignedIn) {
    std::vector<int> answers;
    const auto note = [&](auto result) { answers.push_back(int(result)); };
    Do("signin fail");
    GPGSManager::LoginGPGS(note);
    Do("wait 0.1");
    GPGSManager::RecordScore(111, MainManager1::boardID_HighScore1, note);
    // Empties the list as it is checked, so the later check sees only answers given after the good
    // sign-in.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(-1, -1));

    Do("signin ok");
    GPGSManager::LoginGPGS(note);
    Do("wait 0.1");
    // Four calls get the callback but two answers are expected: a score of 0 and an empty board
    // name go unanswered.
    GPGSManager::RecordScore(0, MainManager1::boardID_HighScore1, note);
    GPGSManager::RecordScore(5, "", note);
    GPGSManager::RecordScore(12345, MainManager1::boardID_HighScoreEndless2, note);
    GPGSManager::ShowLeaderBoard("");
    Do("until text 12,345\nkey Escape");
    EXPECT_THAT(answers, ElementsAre(1, 1));
    EXPECT_EQ(driver.Execute("until text Leaderboards 0")["ok"], false);
}

// The local profile's folder cannot be made, since a file stands in its place.
TEST_F(ServiceWrappersTest, ASignInThatCannotStartIsReportedToTheSinkAndNeverAnswers) {
    const std::filesystem::path folder = std::filesystem::path(Paths::DataDir()) / "services";
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "in the way";

    std::vector<std::string> messages;
    GPGSManager::onMessage([&](const std::string& text) { messages.push_back(text); });
    int answers = 0;
    GPGSManager::LoginGPGS([&](auto) { ++answers; });
    Do("wait 0.5");
    EXPECT_EQ(answers, 0);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "LoginGPGS Start");
    EXPECT_THAT(messages[1], testing::StartsWith("LoginGPGS ID:, Username :  Err: "));
    EXPECT_FALSE(GPGSManager::isLogin());
}

TEST_F(ServiceWrappersTest, SharingSaysWhereTheTextWentAndTheNoteFades) {
    GeneralShare::shareText("Title", "Text");
    const std::string untilNote = "until text 'Copied to the clipboard. Paste it wherever you like.' 0.5";
    Do(untilNote + "\nwait 3");
    EXPECT_EQ(driver.Execute(untilNote)["ok"], false);
    EXPECT_EQ(Desktop::lastShared, "Title\nText");
}

TEST_F(ServiceWrappersTest, LevelsReachTheMixerInHalfDecibelsAndZeroIsSilent) {
    // From 1 to 100 the expected value is (level - 100) / 2, so 50 gives -25. At 0 that rule would
    // give -50, but 0 and below go to -80 instead.
    for (const auto& [level, decibels] :
         {std::pair(0, -80.f), {-5, -80.f}, {1, -49.5f}, {50, -25.f}, {99, -0.5f}, {100, 0.f}}) {
        SCOPED_TRACE(level);
        Audio1::SetMusic(level);
        Audio1::SetFX(level);
        EXPECT_EQ(Mixer::Level("musicVol"), decibels);
        EXPECT_EQ(Mixer::Level("fxVol"), decibels);
    }
    // Relies on 100 being the last level in the loop.
    EXPECT_EQ(Mixer::Gain(MixerGroup::music), 1);
    // The gain must be exactly 0, not the 0.0001 that -80 decibels works out to.
    Audio1::SetFX(0);
    EXPECT_EQ(Mixer::Gain(MixerGroup::effects), 0);
}

TEST_F(ServiceWrappersTest, TheMusicAndTheInterfaceAreHeardExceptAtLevelZero) {
    Audio::OpenRecorder();
    const auto peakAt = [&](int music, int effects) {
        Audio1::SetMusic(music);
        Audio1::SetFX(effects);
        // Lets the new levels take hold. PeakOver then drops what was mixed during this wait, so
        // the previous levels do not count in the peak.
        Do("wait 0.3");
        Audio1::PlayFailure1();
        return PeakOver(host, 2);
    };
    Audio1::PlayMusic();
    EXPECT_GT(peakAt(100, 0), 0.02f);
    EXPECT_GT(peakAt(0, 100), 0.02f);
    EXPECT_LT(peakAt(0, 0), kSilence);
}

}  // namespace
}  // namespace dusk
