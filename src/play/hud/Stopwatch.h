#pragma once

#include <utility>

#include "platform/core/Time.h"

namespace dusk {

inline constexpr float kAnimationStep = 0.02f;  // seconds

// Tells a stepped animation how long its last wait really took, so that it keeps its pace at any frame rate.
class Stopwatch {
public:
    // Seconds of game time since the last reading.
    float Lap() { return float(Time::PreciseNow() - std::exchange(last_, Time::PreciseNow())); }
    // The same in animation steps.
    float LapSteps() { return Lap() / kAnimationStep; }

private:
    double last_ = Time::PreciseNow();
};

}  // namespace dusk
