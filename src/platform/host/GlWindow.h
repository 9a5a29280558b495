#pragma once

struct SDL_Window;

namespace dusk {

// A window with a current OpenGL ES 3 context and a depth buffer. A FatalError if there can be none.
class GlWindow {
public:
    enum class Kind { offscreen, windowed, fullscreen };

    GlWindow(Kind kind, int width, int height);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace dusk
