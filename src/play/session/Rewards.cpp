#include "play/session/Rewards.h"

#include <array>

#include "platform/core/Numbers.h"

namespace dusk {

float CompletionRate(int completedLevel, int preDoneLevel) {
    constexpr std::array completionRates{0.3f, 1.0f, 1.5f, 2.0f};
    if (preDoneLevel > 0) return completedLevel >= 1 ? 0.3f : 0;
    const bool isKnown = completedLevel >= 0 && completedLevel < int(completionRates.size());
    return isKnown ? completionRates[completedLevel] : 0;
}

int waveClearBonus(int wave) {
    constexpr std::int64_t kMost = 1'000'000;
    const std::int64_t steps = std::int64_t{wave} + Truncate(std::pow(float(wave), 1.5f));
    return int(std::min(steps * 200 + 200, kMost));
}

int EndlessRewardGold(int wave) { return Truncate(std::floor(float(wave) * 0.3f)) + 1; }

}  // namespace dusk
