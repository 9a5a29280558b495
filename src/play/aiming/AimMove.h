#pragma once

#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace dusk {

// Turns the player by a finger dragged on the left three quarters of the screen, or swings him to a preset direction.
// His own object takes the yaw, and the view holder the pitch.
class AimMove : public Component {
public:
    static constexpr float kAimAreaWidth = 0.75f;  // of the screen's

    static inline Ref<AimMove> instance;
    static inline int m_currAimAngleIdx = 0;

    Ref<Object> m_playerSub;              // the view holder
    std::vector<float> m_aimAngles;       // yaw presets, degrees; the first is always straight ahead
    float MinimumX = -90, MaximumX = 90;  // pitch
    float MinimumY = -90, MaximumY = 90;  // yaw, from m_baseAngle
    bool clampVerticalRotation = true;
    bool smooth = true;
    float smoothTime = 20;

    float m_baseAngle = 0;              // the yaw that he was placed with
    std::vector<float> m_aimAngleList;  // the presets that face a path of this play, from left to right
    float m_deltaMultiply = 0;          // degrees of yaw for each pixel
    float m_deltaMultiplyY = 0;
    bool m_isAimMoving = false;

    // The crosshair on the screen, in pixels; zero while there is none.
    static Vec2 position();

    void Wake() override { instance = this; }
    void Start() override;
    void Frame() override;

private:
    void SetSensitivity();
    void KeepUsefulPresets();
    static std::vector<Touch> ReadTouches();
    void MoveAim(Vec2 delta);
    void MovePointer(Vec2 delta);
    void SwitchAimPoint();
    Routine ProcSwing();
    // From m_baseAngle, in (-180, 180].
    float RelativeYaw(Quat rotation) const;

    Quat m_CharacterTargetRot, m_CameraTargetRot;
    bool m_isPreTouch = false;
    int m_AimfingerId = 0;
};

}  // namespace dusk
