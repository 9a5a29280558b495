#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace dusk {

// Something the game cannot run without is missing or broken: an asset, the data folder, the settings. The message
// is the one line that the player reads, so it names the file. Wherever it is raised, the window host stops.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The engine's log, one line at a time. Until ToFile, every line goes to standard error. After it, the file holds
// every line, and standard error only the warnings and errors, which are what a player should see.
class Log {
public:
    // The game's and the tools' log, in a data folder: "duskhold.log".
    static std::string FileIn(const std::string& folder);
    // Replaces the file. If it cannot be written, everything stays on standard error, with a warning that says so.
    static void ToFile(const std::string& path);

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    // An exception that nothing handled. The game goes on, but a test or a driver script has failed.
    static void Uncaught(std::string_view where, const std::exception& error);

    static inline int uncaughtCount = 0;
};

}  // namespace dusk
