#pragma once

#include "platform/audio/Sound.h"

namespace dusk {

// The music and the interface sounds. In a scene without one, only the levels have an effect.
class Audio1 : public Component {
public:
    static inline Ref<Audio1> instance;

    Ref<SoundSource> m_music;
    Ref<SoundSource> m_fx;  // the only one, so each interface sound cuts off the last
    SoundClipPtr m_musicClip;
    SoundClipPtr m_menuSelected1, m_equip1, m_failure1, m_progressGun1, m_progressBuy1;

    Audio1() : Component(Order::kWidget) {}
    void Wake() override { instance = this; }

    static void PlayMusic();
    static void PauseMusic();
    static void UnPauseMusic();

    static void PlayMenuSelected1() { Play(&Audio1::m_menuSelected1); }
    static void PlayEquip1() { Play(&Audio1::m_equip1); }
    static void PlayFailure1() { Play(&Audio1::m_failure1); }
    static void PlayProgressGun1() { Play(&Audio1::m_progressGun1); }
    static void PlayProgressBuy1() { Play(&Audio1::m_progressBuy1); }

    // A level is 0 to 100; GetVol gives its decibels.
    static float GetVol(int soundLevel) { return soundLevel <= 0 ? Mixer::kSilent : float(soundLevel - 100) * 0.5f; }
    static void SetMusic(int soundLevel) { Mixer::SetLevel("musicVol", GetVol(soundLevel)); }
    static void SetFX(int soundLevel) { Mixer::SetLevel("fxVol", GetVol(soundLevel)); }

private:
    static void Play(SoundClipPtr Audio1::*clip);
    Routine ProcPlayMusic();
};

}  // namespace dusk
