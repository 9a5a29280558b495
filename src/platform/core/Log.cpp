#include "platform/core/Log.h"

#include <fmt/core.h>

#include "platform/core/Device.h"

namespace dusk {

void Log::Info(std::string_view line) {
    const std::string text = fmt::format("{}\n", line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Log::Uncaught(std::string_view where, const std::exception& error) {
    ++uncaughtCount;
    if (Process::hasFailed) return;  // whatever follows a fatal error is only its echo
    Info(fmt::format("error in {}: {}", where, error.what()));
    if (dynamic_cast<const FatalError*>(&error)) Process::hasFailed = true;
}

}  // namespace dusk
