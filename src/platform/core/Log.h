#pragma once

#include <stdexcept>
#include <string_view>

namespace dusk {

// Something the game cannot run without is missing or broken: an asset, the data folder, the settings. The message
// is the one line that the player reads, so it names the file. Wherever it is raised, the window host stops.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lines on standard error.
class Log {
public:
    static void Info(std::string_view line);
    // An exception that nothing handled. The game goes on, but a test or a driver script has failed.
    static void Uncaught(std::string_view where, const std::exception& error);

    static inline int uncaughtCount = 0;
};

}  // namespace dusk
