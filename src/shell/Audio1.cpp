/*
 * Plays the music and the interface clips through the current Audio1, and does nothing when there
 * is none.
 */
#include "shell/Audio1.h"

namespace dusk {

void Audio1::PlayMusic() {
    if (instance) instance->StartRoutine(instance->ProcPlayMusic());
}

Routine Audio1::ProcPlayMusic() {
    constexpr int kFadeSteps = 5;
    co_await Seconds(0.02f);
    m_music->loop = true;
    m_music->Play(m_musicClip);
    // The volume climbs through 0.2, 0.4, 0.6 and 0.8 to 1, one step each 0.02 s, for a short
    // fade-in.
    for (int step = 1; step <= kFadeSteps; ++step) {
        m_music->volume = float(step) / kFadeSteps;
        co_await Seconds(0.02f);
    }
}

void Audio1::PauseMusic() {
    if (instance && instance->m_music) instance->m_music->Pause();
}

void Audio1::UnPauseMusic() {
    if (instance && instance->m_music) instance->m_music->Resume();
}

void Audio1::Play(SoundClipPtr Audio1::*clip) {
    if (instance) instance->m_fx->Play(*instance.*clip);
}

}  // namespace dusk
