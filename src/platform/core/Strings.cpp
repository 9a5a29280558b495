/*
 * Trims, replaces and parses text, and formats amounts for reading. Both formatters produce plain
 * digits first and share GroupThousands for the commas.
 */
#include "platform/core/Strings.h"

#include <fmt/core.h>

#include <charconv>

namespace dusk {
namespace {

std::string GroupThousands(std::string digits) {
    const size_t sign = digits.starts_with('-') ? 1 : 0;
    // Works leftward from the point or the end: "-1234567" becomes "-1234,567", then "-1,234,567".
    // Counting the sign keeps "-123" from gaining a comma.
    for (size_t end = std::min(digits.find('.'), digits.size()); end > sign + 3; end -= 3)
        digits.insert(end - 3, 1, ',');
    return digits;
}

}  // namespace

std::string Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // Resumes after the inserted text, so replacing "a" with "aa" still ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    const std::string digits = Trim(text);
    const char* end = digits.data() + digits.size();
    int value = 0;
    const auto result = std::from_chars(digits.data(), end, value);
    // Parsing stops at the first character that does not fit, so "12x" is caught by the pointer,
    // and empty text by the error code.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

std::string FormatAmount(std::int64_t amount) { return GroupThousands(std::to_string(amount)); }

std::string FormatDecimal(double amount) {
    // Two fixed decimals guarantee a point for the zeros to stop at: "100.00" becomes "100.", then
    // "100".
    std::string digits = fmt::format("{:.2f}", amount);
    while (digits.ends_with('0')) digits.pop_back();
    if (digits.ends_with('.')) digits.pop_back();
    return GroupThousands(digits);
}

}  // namespace dusk
