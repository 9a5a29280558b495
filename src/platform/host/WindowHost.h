#pragma once

#include <functional>
#include <string>

namespace dusk {

// Plays the game in a window, as the command line asks, and gives the process's exit status.
// registerContent runs once the settings are loaded; the scene is the one opened first unless --scene names another.
int RunInWindow(int argc, char** argv, const std::function<void()>& registerContent, std::string scene);

}  // namespace dusk
