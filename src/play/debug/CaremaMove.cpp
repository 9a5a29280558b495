/*
 * Steps the yaw of its object by the time passed while the crosshair is near a side edge, then
 * pulls back a step that went over a limit.
 */
#include "play/debug/CaremaMove.h"

#include "platform/core/Device.h"
#include "platform/core/Time.h"
#include "play/aiming/AimMove.h"

namespace dusk {

void CaremaMove::Start() {
    m_init_angle = object().euler().y;
    m_leftLimit = 360 - m_leftLimit;
}

void CaremaMove::Frame() {
    constexpr float kEdge = 0.1f;
    constexpr float kJustInside = 0.1f;  // degrees
    const float across = AimMove::position().x / float(Screen::width);
    const bool turnsLeft = across < kEdge;
    if ((!turnsLeft && across <= 1 - kEdge) || IsBeyondLimits()) return;

    const auto turn = [this](float degrees) { object().SetRotation(AroundAxis(kUp, degrees) * object().rotation()); };
    turn((turnsLeft ? -m_rotateSpeed : m_rotateSpeed) * Time::Delta());
    if (!IsBeyondLimits()) return;
    // Beyond a limit, later frames would return at once and the object would stay stuck, so it is
    // put 0.1 degrees inside.
    const float limit = turnsLeft ? m_leftLimit + kJustInside : m_rightLimit - kJustInside;
    turn(m_init_angle + limit - object().euler().y);
}

bool CaremaMove::IsBeyondLimits() const {
    // With both limits given as 50, yaws from 0 to 50 and from 310 to 360 are allowed.
    const float yaw = WrapUnsigned(object().euler().y - m_init_angle);
    return yaw > m_rightLimit && yaw < m_leftLimit;
}

}  // namespace dusk
