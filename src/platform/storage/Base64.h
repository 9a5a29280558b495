#pragma once

#include <optional>
#include <string>
#include <string_view>

// The standard alphabet, with "=" padding.
namespace dusk::Base64 {

std::string Encode(std::string_view bytes);

// White space is ignored. None when the rest is not Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace dusk::Base64
