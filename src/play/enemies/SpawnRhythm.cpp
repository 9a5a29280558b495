/*
 * Draws each wait at random, around the group's spawn time or, during a burst, between 0.91 and
 * 1.7 seconds.
 */
#include "play/enemies/SpawnRhythm.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace dusk {

float SpawnRhythm::NextWait() {
    constexpr int kShortestBurst = 3;
    constexpr float kShortWait = 0.91f;
    constexpr float kJitter = 0.27f;

    // A group of five or fewer never bursts, as half of it is below three.
    if (!hasBurst_ && Random::Int(0, 4) == 0 && longestBurst_ >= kShortestBurst) {
        hasBurst_ = true;
        shortWaitsLeft_ = Random::Int(kShortestBurst, longestBurst_);
    }
    if (shortWaitsLeft_ > 0) {
        --shortWaitsLeft_;
        return Random::Float(kShortWait, 1.7f);
    }
    return Random::Float(std::max(spawnTime_ - kJitter, kShortWait), spawnTime_ + kJitter);
}

}  // namespace dusk
