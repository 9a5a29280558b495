#pragma once

#include "platform/audio/Sound.h"
#include "platform/host/HeadlessHost.h"

namespace dusk {

inline constexpr float kSilence = 1e-5f;

// Runs the game, and gives the loudest sample of what was mixed meanwhile. Needs Audio::OpenRecorder.
inline float PeakOver(HeadlessHost& host, float seconds) {
    Audio::TakeRecording();
    host.Run(seconds);
    float peak = 0;
    for (const float sample : Audio::TakeRecording()) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace dusk
