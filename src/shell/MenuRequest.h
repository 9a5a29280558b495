#pragma once

#include <string>

namespace dusk {

// Which screen the menu scene is asked to open. UIManager gives these their public names.
struct MenuRequest {
    static inline std::string option;  // "EndPlay", "EndPlay_Endless" or empty
    static inline std::string reservedNav;
};

}  // namespace dusk
