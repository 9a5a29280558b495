#pragma once

#include <string_view>

namespace dusk {

// What one ray of a shot met.
struct HitTag {
    static constexpr std::string_view kHead = "head1";
    static constexpr std::string_view kBody = "body1";
    static constexpr std::string_view kStructure = "structure";
    static constexpr std::string_view kNothing = "";
};

}  // namespace dusk
