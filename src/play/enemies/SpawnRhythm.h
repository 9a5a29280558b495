#pragma once

namespace dusk {

// The waits between the enemies of one spawn point: steady, with at most one burst of short ones.
class SpawnRhythm {
public:
    SpawnRhythm(int totalCount, float spawnTime) : longestBurst_(totalCount / 2), spawnTime_(spawnTime) {}

    // Seconds.
    float NextWait();

private:
    int longestBurst_;
    float spawnTime_;
    bool hasBurst_ = false;
    int shortWaitsLeft_ = 0;
};

}  // namespace dusk
