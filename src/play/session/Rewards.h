#pragma once

namespace dusk {

inline constexpr int kMaxEndlessScore = 2'000'000'000;

// The share of the points that becomes score and experience. A replay of a completed phase earns little.
float CompletionRate(int completedLevel, int preDoneLevel);

// What clearing an endless wave adds to the run's score, and the gold for clearing it the first time.
int waveClearBonus(int wave);
int EndlessRewardGold(int wave);

}  // namespace dusk
