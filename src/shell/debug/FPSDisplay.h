#pragma once

#include <string>

#include "platform/render/Image.h"
#include "platform/scene/Component.h"

namespace dusk {

// The frame time, the frame rate and the time scale, in the top left corner.
class FPSDisplay : public Component {
public:
    ImagePtr m_guiBackground;
    int m_heightPercent = 6;  // of the screen

    std::string text() const;

    void Wake() override;
    void Frame() override;
    void Redraw() override;

private:
    float frameTime_ = 0;  // smoothed
};

// A place for frame-rate figures. Nothing fills it.
class FPSDisplay2 : public Component {
public:
    int frameRange = 60;
    float m_updateRate = 0.3f;
    int AverageFPS = 0, HighestFPS = 0, LowestFPS = 0;
};

}  // namespace dusk
