#pragma once

#include "platform/scene/Component.h"

namespace dusk {

// Makes the light on its object waver.
class Lightflicker : public Component {
public:
    float minFlickerIntensity = 0.5f;
    float maxFlickerIntensity = 2.5f;

    void Start() override;
    void Frame() override;

private:
    float seed_ = 0;
};

}  // namespace dusk
