#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dusk {

// These stop at the ends of int instead of overflowing.

inline int Saturate(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
inline int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
inline int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

// Drops the fraction, toward zero.
inline int Truncate(double value) {
    return std::isnan(value) ? 0 : Saturate(std::int64_t(std::clamp(value, -1e18, 1e18)));
}
// The nearest whole number; halves go to the even neighbour.
inline int Round(double value) { return Truncate(std::nearbyint(value)); }

}  // namespace dusk
