#pragma once

#include <string>

#include "platform/render/ImageEffect.h"

namespace dusk {

// Makes the bright parts of the camera's picture glow.
class MobileBloom1 : public ImageEffect {
public:
    float BloomAmount = 0.35f;
    float BlurAmount = 0.1f;
    float FadeAmount = 0.2f;  // what is darker than this does not glow
    std::string m_error;      // of the last frame that failed

    // For sliders.
    void Blor(float value) { BlurAmount = value; }
    void Blum(float value) { BloomAmount = value; }

    ImagePasses::Picture Process(ImagePasses& passes, ImagePasses::Picture frame) override;

private:
    bool isFirstFrame_ = true;
};

}  // namespace dusk
