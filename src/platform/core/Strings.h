#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dusk {

std::string Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// None unless the whole text, white space aside, is one number that fits.
std::optional<int> ParseInt(std::string_view text);

// 15000 reads "15,000".
std::string FormatAmount(std::int64_t amount);
// The same with up to two decimals: 1500.50 reads "1,500.5".
std::string FormatDecimal(double amount);

}  // namespace dusk
