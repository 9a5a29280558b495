/*
 * Draws integers and floats from one 64-bit state that each draw advances, so the order of calls
 * decides the results.
 */
#include "platform/core/Random.h"

#include <algorithm>

namespace dusk {

// SplitMix64. The standard distributions differ between libraries, which would break replays.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Int(int a, int b) {
    const std::int64_t low = std::min(a, b);
    // Worked out in 64 bits, as the full int range has 2^32 values.
    const auto count = std::uint64_t(std::max(a, b) - low + 1);
    return int(low + std::int64_t(Next() % count));
}

float RandomStream::Float(float a, float b) {
    // Dividing 24 random bits by their largest value lets both ends come up.
    constexpr double kLargest = (1 << 24) - 1;
    return float(a + (double{b} - a) * (double(Next() >> 40) / kLargest));
}

}  // namespace dusk
