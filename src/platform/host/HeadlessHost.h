#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Device.h"
#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace dusk {

class GlWindow;

struct HeadlessOptions {
    std::string dataDir;
    std::string settingsFile;
    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::string clock;  // "yyyy-MM-dd HH:mm:ss"; empty for the system's time
    SystemLanguage language = SystemLanguage::english;
    std::string deviceModel = Device::model;
    InputMode inputMode = InputMode::touch;
    // Where the log goes, leaving only its warnings and errors on standard error; empty for all of it there.
    std::string logFile;
};

// Runs the game with no window, in fixed frames and as fast as the machine can. One to a process.
class HeadlessHost {
public:
    static constexpr float kFrameTime = 1.0f / 90;

    explicit HeadlessHost(const HeadlessOptions& options);
    ~HeadlessHost();

    void Step();
    // Both count unscaled seconds, and stop early when the game quits.
    void Run(float seconds);
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    // A finger on the phone, the mouse in the phone test mode. It shows in the next frame.
    void Point(int fingerId, Vec2 position, bool isDown);

    // Draws the current frame with the real renderer, and waits until it is finished.
    void Draw();
    ImagePtr Screenshot();

private:
    std::unique_ptr<GlWindow> window_;  // made when something is first drawn
};

}  // namespace dusk
