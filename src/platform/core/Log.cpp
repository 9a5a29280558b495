#include "platform/core/Log.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/core/Device.h"

namespace dusk {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<std::FILE, CloseFile>& File() {
    static std::unique_ptr<std::FILE, CloseFile> file;
    return file;
}

// Flushed at once, so that a crash loses none of what led to it.
void Write(std::FILE* to, std::string_view line) {
    const std::string text = fmt::format("{}\n", line);
    std::fwrite(text.data(), 1, text.size(), to);
    std::fflush(to);
}

}  // namespace

std::string Log::FileIn(const std::string& folder) { return std::filesystem::path(folder) / "duskhold.log"; }

void Log::ToFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    const int error = errno;
    File().reset(file);
    if (!file) Warning(fmt::format("cannot write the log {}: {}", path, std::strerror(error)));
}

void Log::Info(std::string_view line) { Write(File() ? File().get() : stderr, line); }

void Log::Warning(std::string_view line) {
    if (File()) Write(File().get(), line);
    Write(stderr, line);
}

void Log::Uncaught(std::string_view where, const std::exception& error) {
    ++uncaughtCount;
    if (Process::hasFailed) return;  // whatever follows a fatal error is only its echo
    Warning(fmt::format("error in {}: {}", where, error.what()));
    if (dynamic_cast<const FatalError*>(&error)) Process::hasFailed = true;
}

}  // namespace dusk
