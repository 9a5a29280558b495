#pragma once

#include <string_view>

namespace dusk {

class Debug1 {
public:
    // Silent on purpose: a place for a breakpoint or a print while chasing a problem.
    static void Log1([[maybe_unused]] std::string_view message) {}
};

}  // namespace dusk
