#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Listed.h"

namespace dusk {

// Looks along its object's +z and fills the screen. Only the main camera draws, and those that have an inset.
class Camera : public Listed<Camera> {
public:
    // The camera that has been shown longest, or none.
    static Camera* Main();

    // Screen points are pixels from the bottom left. The ray starts at the camera.
    Ray RayThrough(Vec2 screenPoint) const;
    // x and y in pixels; z is the depth in metres, negative behind the camera.
    Vec3 ToScreen(Vec3 worldPoint) const;
    // The same, with x and y running from 0 to 1 across the screen.
    Vec3 ToViewport(Vec3 worldPoint) const;

    Mat4 ViewMatrix() const;

    float fieldOfView = 60;  // vertical, degrees
    float nearPlane = 0.2f;
    float farPlane = 500;
    std::optional<Rect> inset;  // shares of the screen in which it draws, over the main camera's picture
    bool hdr = false;           // only remembered: light always goes through the tone curve unclipped
};

// Whatever is at or below this object is drawn in front of the world, through a lens of its own, and never clips into a
// wall. Put it on the player's weapon holder, and on casings so that they leave the gun where the player sees it.
class FirstPerson : public Listed<FirstPerson> {
public:
    static constexpr float kFieldOfView = 55;

    static bool Holds(const Object& object);
};

}  // namespace dusk
