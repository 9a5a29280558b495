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
    EXPECT_NEAR(peakOfShot(), full / 10, full / 100);
    Mixer::SetLevel("fxVol", Mixer::kSilent);
    EXPECT_LT(peakOfShot(), kSilence);
    source.group = MixerGroup::music;
    EXPECT_NEAR(peakOfShot(), full, full / 10);
}

TEST_F(SoundTest, AClipEndsByItsPitchAndALoopOnlyByAPauseOrHiding) {
    source.pitch = 2;
    source.Play(shot);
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

}  // namespace
}  // namespace dusk
