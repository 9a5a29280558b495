/*
 * Starts Xvfb through a shell, reads its process id and display number from the pipe, and points
 * the environment at it.
 */
#include "support/VirtualDisplay.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>

namespace dusk {

VirtualDisplay::VirtualDisplay(const TempDir& folder) : screenFile_(folder / "Xvfb_screen0") {
    // The shell prints its own id and then turns into Xvfb by exec, so that id is the one to
    // signal later. The server adds its display number to the same pipe.
    const std::string command = "echo $$; exec Xvfb -displayfd 1 -screen 0 1280x720x24 -fbdir " + folder.path();
    server_ = popen(command.c_str(), "r");
    if (!server_ || std::fscanf(server_, "%d %d", &processId_, &number_) != 2)
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number_).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    // Must precede pclose, which waits for the process to end.
    kill(processId_, SIGTERM);
    pclose(server_);
}

size_t VirtualDisplay::ColourCount() const {
    std::ifstream screen(screenFile_, std::ios::binary);
    std::set<std::uint32_t> colours;
    for (std::uint32_t pixel = 0; screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel);) colours.insert(pixel);
    return colours.size();
}

}  // namespace dusk
