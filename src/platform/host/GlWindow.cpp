/*
 * Opens an SDL window with an OpenGL ES 3 context, which creation leaves current on the calling
 * thread, and takes both down again together with SDL. The order matters: SDL reads the driver
 * hints when video starts and the context attributes when the window and context are made, so each
 * is set before that. A failure to start video or to make the window or context is thrown as a
 * FatalError.
 */
#include "platform/host/GlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace dusk {
namespace {

[[noreturn]] void Fail(const char* what) { throw FatalError(fmt::format("cannot open {}: {}", what, SDL_GetError())); }

// A graphics driver holds a few allocations in its globals for good. Were it unloaded, they would read as leaks.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto note = [](dl_phdr_info* library, size_t, void* list) {
        // The names are copied out and opened only after the walk, so the loader is not entered
        // again while it lists its libraries. Returning 0 keeps the walk going.
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &names);
    // RTLD_NOLOAD finds only what is already in the process, and RTLD_NODELETE then pins it there
    // until exit.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

GlWindow::GlWindow(Kind kind, int width, int height) {
    if (kind == Kind::offscreen) {
        // At override priority the hint also beats an SDL_VIDEODRIVER in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("the display");
    // The offscreen driver would open the window without an error, yet no player would see it.
    if (kind != Kind::offscreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw FatalError("cannot open a window: there is no display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind != Kind::offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Kind::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Duskhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) Fail("a window");
    if (!SDL_GL_CreateContext(window_)) Fail("an OpenGL ES 3 context");
}

GlWindow::~GlWindow() {
    // This comes before the context is deleted, since from then on SDL may unload the driver.
    KeepLibrariesLoaded();
    SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
    SDL_DestroyWindow(window_);
    // SDL_Quit ends all of SDL's subsystems, not just video, so nothing that uses SDL may outlive
    // this object.
    SDL_Quit();
}

}  // namespace dusk
