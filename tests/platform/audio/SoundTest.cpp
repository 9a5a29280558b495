/*
 * Plays clips through the mixer into a recorder and judges them by the peak level over a stretch
 * of host time. PeakOver advances that time itself, so measuring also moves playback on, and the
 * order of measurements and runs matters.
 */
#include "platform/audio/Sound.h"

#include "support/EngineTest.h"
#include "support/Listen.h"

namespace dusk {
namespace {

class SoundTest : public EngineTest {
protected:
    SoundTest() { Audio::OpenRecorder(); }

    SoundSource& source = Object::Create("source").Add<SoundSource>();
    const SoundClipPtr shot = SoundClip::Load("sounds/guns/rifle_fire.ogg");
};

TEST_F(SoundTest, EachMixerLevelGovernsItsOwnGroup) {
    const auto peakOfShot = [&] {
        source.Play(shot);
        return PeakOver(host, shot->length() + 0.2f);
    };
    const float full = peakOfShot();
    EXPECT_GT(full, 0.1f);

    Mixer::SetLevel("fxVol", -20);
    // -20 dB is a tenth of the amplitude.
    EXPECT_NEAR(peakOfShot(), full / 10, full / 100);
    Mixer::SetLevel("fxVol", Mixer::kSilent);
    EXPECT_LT(peakOfShot(), kSilence);
    source.group = MixerGroup::music;
    EXPECT_NEAR(peakOfShot(), full, full / 10);
}

TEST_F(SoundTest, AClipEndsByItsPitchAndALoopOnlyByAPauseOrHiding) {
    source.pitch = 2;
    source.Play(shot);
    // Pitch 2 halves the duration, so the clip is still playing at 0.45 of its length and over at
    // 0.55.
    host.Run(shot->length() * 0.45f);
    EXPECT_TRUE(source.isPlaying());
    host.Run(shot->length() * 0.1f);
    EXPECT_FALSE(source.isPlaying());

    const auto isHeard = [&] {
        host.Run(0.2f);
        return PeakOver(host, shot->length()) > kSilence;
    };
    source.loop = true;
    source.Play();
    host.Run(shot->length());
    EXPECT_TRUE(isHeard());
    source.Pause();
    EXPECT_FALSE(isHeard());
    source.Resume();
    EXPECT_TRUE(isHeard());
    source.object().SetActive(false);
    EXPECT_FALSE(isHeard());
}

// Long recordings reach the device in pieces: every stretch of one must be heard, and a loop goes round all of them.
TEST_F(SoundTest, ALongRecordingIsHeardToItsEndAndLoopsWhole) {
    const SoundClipPtr music = SoundClip::Load("sounds/music/menu.ogg");
    ASSERT_GT(music->length(), 30);
    constexpr int kStretches = 8;
    source.pitch = 8;
    source.Play(music);
    const float stretch = music->length() / source.pitch / kStretches;
    // The eight measurements add up to 7.6 stretches, so the last stays short of the end; the
    // further stretch run below passes it.
    for (int i = 0; i < kStretches; ++i) EXPECT_GT(PeakOver(host, stretch * 0.95f), 0.01f) << "stretch " << i;
    host.Run(stretch);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.Play();
    // One and a half rounds, so what is heard next belongs to the second.
    host.Run(music->length() / source.pitch * 1.5f);
    EXPECT_GT(PeakOver(host, stretch), 0.01f);
}

}  // namespace
}  // namespace dusk
