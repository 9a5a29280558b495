#include "data/saves/Functions1.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "platform/core/Random.h"

namespace dusk {

std::string Functions1::RemoveSpecialChars(std::string_view input) {
    std::string kept;
    for (const char c : input) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) kept += c;
    }
    return kept;
}

std::vector<int> Functions1::SuffleRandomInt(int startNum, int endNum, int count, bool isSort) {
    const int available = std::max(endNum - startNum + 1, 0);
    if (count < 0 || count > available) {
        throw std::invalid_argument(fmt::format("Cannot draw {} numbers from {} to {}", count, startNum, endNum));
    }

    std::vector<int> numbers(available);
    std::iota(numbers.begin(), numbers.end(), startNum);
    for (int i = 0; i < count; ++i) std::swap(numbers[i], numbers[Random::Int(i, available - 1)]);
    numbers.resize(count);
    if (isSort) std::ranges::sort(numbers);
    return numbers;
}

}  // namespace dusk
