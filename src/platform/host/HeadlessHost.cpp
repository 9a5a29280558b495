/*
 * Sets up the process-wide state from the options, then advances the engine in frames of 1/90
 * second whatever the real time, while the caller feeds pointer input and reads frames back as
 * images. Run goes through RunUntil, and RunUntil through Step, so quitting stops them all. Input
 * given to Point is only queued, and needs a further Step to take effect. The offscreen window is
 * made by the first Draw, at the size Screen has then.
 */
#include "platform/host/HeadlessHost.h"

#include <GLES3/gl3.h>

#include "platform/audio/Sound.h"
#include "platform/core/Calendar.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/host/Engine.h"
#include "platform/host/GlWindow.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Http.h"

namespace dusk {

HeadlessHost::HeadlessHost(const HeadlessOptions& options) {
    const auto clock = options.clock.empty() ? Calendar::Now() : DateTime::Parse(options.clock);
    // Text that does not parse ends the construction here, before any of the shared state below
    // has been changed.
    if (!clock) throw FatalError("the clock must read yyyy-MM-dd HH:mm:ss, not " + options.clock);
    Calendar::Set(*clock);
    Settings::Load(options.settingsFile);
    Paths::SetDataDir(options.dataDir);
    if (!options.logFile.empty()) Log::ToFile(options.logFile);
    Random::Seed(options.seed);
    Screen::width = options.width;
    Screen::height = options.height;
    Device::language = options.language;
    Device::model = options.deviceModel;
    Device::inputMode = options.inputMode;
}

HeadlessHost::~HeadlessHost() {
    // Scenes go first, while sound is still open. The window is a member and is destroyed only
    // after this body, so the graphics context, if there is one, also outlasts the scenes.
    Scenes::UnloadEverything();
    Audio::Close();
}

void HeadlessHost::Step() {
    if (Process::isQuitting) return;
    Http::AwaitNews(kFrameTime);  // or every wait of the game would be over before a server could answer
    Engine::Step(kFrameTime);
}

void HeadlessHost::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool HeadlessHost::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last. For 0.5 seconds
    // that is 45 frames and up to 46 tests; a condition that already holds returns true without a
    // step.
    for (auto frames = std::llround(seconds / kFrameTime); !condition(); --frames) {
        if (frames <= 0 || Process::isQuitting) return false;
        Step();
    }
    return true;
}

void HeadlessHost::Point(int fingerId, Vec2 position, bool isDown) {
    if (Device::inputMode == InputMode::touch) return InputFeed::Finger(fingerId, position, isDown);
    // The mouse moves before the button changes, so that a press lands at the new position. The
    // finger's number plays no part here.
    InputFeed::MoveMouse(position);
    InputFeed::SetMouseButton(MouseButton::primary, isDown);
}

void HeadlessHost::Draw() {
    if (!window_) window_ = std::make_unique<GlWindow>(GlWindow::Kind::offscreen, Screen::width, Screen::height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Engine::Draw();
    glFinish();
}

ImagePtr HeadlessHost::Screenshot() {
    Draw();
    const size_t stride = size_t(Screen::width) * 4;
    std::vector<std::uint8_t> pixels(stride * Screen::height);
    glReadPixels(0, 0, Screen::width, Screen::height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL gives the bottom row first, so rows are swapped from both ends towards the middle.
    // With 720 rows that is 360 swaps; with an odd count the middle row stays put.
    for (size_t top = 0, bottom = pixels.size() - stride; top < bottom; top += stride, bottom -= stride) {
        std::swap_ranges(&pixels[top], &pixels[top + stride], &pixels[bottom]);
    }
    // Blending can leave any alpha in the framebuffer, so the picture is made opaque.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    return Image::FromPixels(Screen::width, Screen::height, std::move(pixels));
}

}  // namespace dusk
