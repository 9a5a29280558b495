#include "shell/debug/FPSDisplay.h"

#include <fmt/core.h>

#include "platform/core/Device.h"
#include "platform/core/Time.h"
#include "platform/ui/Sketch.h"

namespace dusk {

void FPSDisplay::Wake() { m_heightPercent = std::clamp(m_heightPercent, 4, 50); }

void FPSDisplay::Frame() { frameTime_ += (Time::RealDelta() - frameTime_) * 0.1f; }

std::string FPSDisplay::text() const {
    const float rate = frameTime_ > 0 ? 1 / frameTime_ : 0;
    return fmt::format("{:.1f} ms ({:.0f} fps) scale: {:.0f}", frameTime_ * 1000, rate, Time::scale);
}

void FPSDisplay::Redraw() {
    const float height = float(Screen::height * m_heightPercent) / 100;
    const Rect box{0, float(Screen::height) - height, 7 * height, height};
    if (m_guiBackground) Sketch::Draw(box, m_guiBackground);
    Sketch::Write(box, text(), {.size = 0.6f * height, .wrap = false}, Rgb(0xFFEB04));
}

}  // namespace dusk
