/*
 * Prints and records each verdict; one miss leaves areMet false for good.
 */
#include "career/Record.h"

#include <fmt/core.h>

namespace dusk {

void Goals::Expect(bool holds, const std::string& goal) {
    fmt::print("{} {}\n", holds ? "ok    " : "MISSED", goal);
    areMet = areMet && holds;
    record.push_back({{"ok", holds}, {"goal", goal}});
}

}  // namespace dusk
