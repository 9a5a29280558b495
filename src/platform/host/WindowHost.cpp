/*
 * Takes the game from the command line to its exit status. RunInWindow fills in settings, paths,
 * log, random seed and device state, registers the content and loads the first scene, and only
 * then opens the window and the speakers. Loop then paces, steps and draws frames until Process
 * reports a quit or a failure. An exception on the way is logged and gives status 1, as does a
 * failure flagged by Process.
 */
#include "platform/host/WindowHost.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "platform/audio/Sound.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/host/Engine.h"
#include "platform/host/GlWindow.h"
#include "platform/host/WindowEvents.h"
#include "platform/render/Image.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Desktop.h"

namespace dusk {
namespace {

using Clock = std::chrono::steady_clock;

// After a stall (a scene load, a dragged window) the game does not try to catch up.
constexpr float kLongestFrame = 0.1f;

std::string DefaultDataDir() {
    // SDL allocates the path and the caller must free it; the function returns its own copy as a
    // string.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "duskhold"), &SDL_free);
    if (!path) throw FatalError(std::string("cannot make the data folder: ") + SDL_GetError());
    return path.get();
}

SystemLanguage LanguageOfSystem() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    // Only the first, most preferred locale counts: with English first and Korean second the game
    // is in English. The list ends in an entry whose language is null, hence the second check.
    const bool isKorean = locales && locales->language && std::string_view(locales->language) == "ko";
    return isKorean ? SystemLanguage::korean : SystemLanguage::english;
}

void SetIcon(SDL_Window* window) {
    const ImagePtr icon = Image::Load("images/ui/app_icon.png");
    std::vector<std::uint8_t> pixels = icon->Pixels();
    // The surface borrows the pixels instead of copying them, so the vector must outlive it.
    // SDL_SetWindowIcon takes its own copy, after which both can go.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon->width(), icon->height(), 32,
                                                              icon->width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Loop(SDL_Window* window) {
    WindowEvents events(window);
    auto frameStart = Clock::now();
    while (!Process::isQuitting && !Process::hasFailed) {
        // The wait counts from the start of the last frame, so the work done since is part of it.
        // At a target of 60 the period is 16666 microseconds, and a frame that took longer does
        // not sleep.
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / Screen::targetFrameRate));
        // Sets frameStart to now and keeps the old value, so the time between the two includes the
        // sleep.
        const auto lastStart = std::exchange(frameStart, Clock::now());

        // The size is refreshed before the events are handled, because mouse and finger positions
        // are scaled by it.
        SDL_GL_GetDrawableSize(window, &Screen::width, &Screen::height);
        events.Poll();
        Engine::Step(std::min(std::chrono::duration<float>(frameStart - lastStart).count(), kLongestFrame));
        // A failed step is not drawn. After a quit the frame is still finished, and the loop ends
        // at its next test.
        if (Process::hasFailed) return;

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Engine::Draw();
        SDL_GL_SwapWindow(window);
    }
}

// Takes the game down before the window and the sound device that it uses.
struct Shutdown {
    ~Shutdown() {
        Scenes::UnloadEverything();
        Audio::Close();
    }
};

}  // namespace

// The try covers the whole body, so the window and the other locals are already destroyed when the
// handler logs the error.
int RunInWindow(int argc, char** argv, const std::function<void()>& registerContent, std::string scene) try {
    bool isFullscreen = false, isTouch = false;
    std::string dataDir, settingsFile;
    CLI::App app(
        "Duskhold: hold the line against the dead.\n"
        "Drag to aim. Space fires, B throws a bomb, Escape pauses or goes back.");
    app.add_flag("--fullscreen", isFullscreen, "Fill the screen");
    app.add_flag("--touch", isTouch, "Play as on a phone, with fingers; the mouse counts as one");
    app.add_option("--scene", scene, "The scene opened first")->capture_default_str();
    app.add_option("--data-dir", dataDir, "Where saves and preferences live (default: ~/.local/share/duskhold)");
    app.add_option("--settings", settingsFile, "A JSON file merged over assets/settings.json");
    // The macro returns from this function by itself for --help or a bad option, before settings,
    // files or the window are touched.
    CLI11_PARSE(app, argc, argv);

    Settings::Load(settingsFile);
    // The data folder must be set before the log opens, as the log's place is derived from it.
    Paths::SetDataDir(dataDir.empty() ? DefaultDataDir() : dataDir);
    Log::ToFile(Log::FileIn(Paths::DataDir()));
    Random::Seed(std::random_device()());
    Device::inputMode = isTouch ? InputMode::touch : InputMode::mouse;
    Device::language = LanguageOfSystem();
    registerContent();
    Scenes::Load(scene);

    const GlWindow window(isFullscreen ? GlWindow::Kind::fullscreen : GlWindow::Kind::windowed, Screen::width,
                          Screen::height);
    SDL_SetWindowMinimumSize(window.handle(), 640, 360);
    SetIcon(window.handle());
    Desktop::isConnected = true;
    SDL_GL_SetSwapInterval(1);
    // Missing sound is not fatal, unlike a missing window, which throws.
    if (!Audio::OpenSpeakers()) Log::Warning("duskhold: there is no sound device, so the game is silent");

    // Locals are destroyed in reverse order, so this must stay below the window. It also does its
    // work when Loop throws.
    const Shutdown shutdown;
    Loop(window.handle());
    return Process::hasFailed ? 1 : 0;
} catch (const std::exception& error) {
    Log::Warning(std::string("duskhold: ") + error.what());
    return 1;
}

}  // namespace dusk
