#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace dusk {

// Turns the window's events into the game's input.
class WindowEvents {
public:
    explicit WindowEvents(SDL_Window* window);

    void Poll();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    Vec2 ToPixels(int windowX, int windowY) const;

    SDL_Window* window_;
    std::vector<std::int64_t> fingers_;  // the system's identifier of each finger that is down, by the game's
};

}  // namespace dusk
