#pragma once

#include "platform/scene/Component.h"

namespace dusk {

// Turns its object while the crosshair is in the outer tenth of the screen.
class CaremaMove : public Component {
public:
    float m_rotateSpeed = 40;  // degrees a second
    // How far it may turn each way. Starting turns the left one into a yaw: 50 becomes 310.
    float m_leftLimit = 50;
    float m_rightLimit = 50;

    void Start() override;
    void Frame() override;

private:
    bool IsBeyondLimits() const;

    float m_init_angle = 0;
};

}  // namespace dusk
