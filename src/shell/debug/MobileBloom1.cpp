#include "shell/debug/MobileBloom1.h"

#include <utility>

#include "platform/core/Device.h"

namespace dusk {

ImagePasses::Picture MobileBloom1::Process(ImagePasses& passes, ImagePasses::Picture frame) {
    constexpr int kHalf = 2, kQuarter = 4;
    if (std::exchange(isFirstFrame_, false)) return frame;

    try {
        const float radius = BlurAmount / 2 * float(Screen::height) / kQuarter;
        ImagePasses::Picture glow = passes.BrightParts(frame, FadeAmount, kHalf);
        glow = passes.Blurred(glow, radius, kQuarter);
        glow = passes.Blurred(glow, radius / 2, kHalf);
        return passes.Sum(frame, glow, BloomAmount);
    } catch (const std::exception& error) {
        m_error = std::string("Error: ") + error.what();
        return frame;
    }
}

}  // namespace dusk
