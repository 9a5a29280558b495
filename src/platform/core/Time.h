#pragma once

#include <cstdint>

namespace dusk {

// Seconds. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;

    static inline float scale = 1;

    static float Now() { return float(now_); }
    static float RealNow() { return float(realNow_); }
    // The length of this frame, or of the physics step while one runs.
    static float Delta() { return inPhysicsStep_ ? kPhysicsStep : delta_; }
    static float RealDelta() { return realDelta_; }
    static std::int64_t FrameCount() { return frameCount_; }

    // For deadlines, which must stay exact after hours of play.
    static double PreciseNow() { return now_; }
    static double PreciseRealNow() { return realNow_; }

    static bool InPhysicsStep() { return inPhysicsStep_; }
    // How far game time has come from the last physics step toward the next, 0..1.
    static float StepFraction() { return float(unstepped_ / kPhysicsStep); }

    // For the frame loop.
    static void Advance(float realDelta) {
        realDelta_ = realDelta;
        delta_ = realDelta * scale;
        realNow_ += realDelta_;
        now_ += delta_;
        unstepped_ += delta_;
        ++frameCount_;
    }
    // Begins the next physics step, if one is due.
    static bool NextPhysicsStep() {
        inPhysicsStep_ = unstepped_ >= kPhysicsStep;
        if (inPhysicsStep_) unstepped_ -= kPhysicsStep;
        return inPhysicsStep_;
    }

private:
    static inline double now_ = 0, realNow_ = 0, unstepped_ = 0;
    static inline float delta_ = 0, realDelta_ = 0;
    static inline std::int64_t frameCount_ = 0;
    static inline bool inPhysicsStep_ = false;
};

}  // namespace dusk
