#pragma once

#include <functional>
#include <string>

#include "platform/render/Camera.h"

namespace dusk {

class EnemyAnim;
class EnemyMovement;

// Buttons, found by name below its object, that play an animation on every enemy; and harmless shots with the mouse.
class EnemyTest1 : public Component {
public:
    Ref<Camera> m_camera1;
    float wait1 = 0.1f;  // seconds between shots
    float m_shootTime = 0;

    void Start() override;
    void Frame() override;

private:
    void Bind(const std::string& button, const std::function<void(EnemyAnim&, EnemyMovement&)>& action);
    void Shoot(Vec2 screenPoint) const;
};

}  // namespace dusk
