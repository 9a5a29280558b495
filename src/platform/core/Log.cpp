#include "platform/core/Log.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/Device.h"

namespace dusk {
namespace {

// Never closed, so that a line logged while the process ends still has somewhere to go.
std::FILE* logFile = nullptr;

// Flushed at once, so that a crash loses none of what led to it.
void Write(std::FILE* to, std::string_view line) {
    const std::string text = fmt::format("{}\n", line);
    std::fwrite(text.data(), 1, text.size(), to);
    std::fflush(to);
}

}  // namespace

std::string Log::FileIn(const std::string& folder) { return std::filesystem::path(folder) / "duskhold.log"; }

void Log::ToFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "we");  // not handed on to a browser that a link starts
    const int error = errno;
    if (logFile) std::fclose(logFile);
    logFile = file;
    if (!file) Warning(fmt::format("cannot write the log {}: {}", path, std::strerror(error)));
}

void Log::Info(std::string_view line) { Write(logFile ? logFile : stderr, line); }

void Log::Warning(std::string_view line) {
    if (logFile) Write(logFile, line);
    Write(stderr, line);
}

void Log::Uncaught(std::string_view where, const std::exception& error) {
    ++uncaughtCount;
    if (Process::hasFailed) return;  // whatever follows a fatal error is only its echo
    Warning(fmt::format("error in {}: {}", where, error.what()));
    if (dynamic_cast<const FatalError*>(&error)) Process::hasFailed = true;
}

}  // namespace dusk
