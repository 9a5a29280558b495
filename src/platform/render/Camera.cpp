/*
 * Converts between screen points and the world from the camera object's place and rotation, with
 * fieldOfView as the vertical angle in degrees.
 */
#include "platform/render/Camera.h"

#include <glm/matrix.hpp>

#include "platform/core/Device.h"

namespace dusk {
namespace {

Vec2 ScreenSize() { return {Screen::width, Screen::height}; }

// Half the view's width and height, one metre away.
Vec2 HalfView(float fieldOfView) { return ScreenSize() / ScreenSize().y * std::tan(glm::radians(fieldOfView) / 2); }

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = ActiveSet<Camera>::All();
    return cameras.empty() ? nullptr : cameras.front();
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
    // Maps the screen to -1..1 and then to sideways steps for one step ahead, so the middle of the
    // screen gives (0, 0), straight ahead.
    const Vec2 slope = (screenPoint / ScreenSize() * 2.f - 1.f) * HalfView(fieldOfView);
    return {object().position(), glm::normalize(object().rotation() * Vec3{slope, 1})};
}

Vec3 Camera::ToScreen(Vec3 worldPoint) const { return ToViewport(worldPoint) * Vec3{ScreenSize(), 1}; }

Vec3 Camera::ToViewport(Vec3 worldPoint) const {
    const Vec3 seen = glm::conjugate(object().rotation()) * (worldPoint - object().position());
    // Keeps the division finite for a point level with the camera. The true depth is still
    // returned as z, and is negative for a point behind.
    const float depth = std::abs(seen.z) < 1e-6f ? 1e-6f : seen.z;
    return {Vec2{seen} / (depth * HalfView(fieldOfView)) * 0.5f + 0.5f, seen.z};
}

// Built with a scale of 1, so scaling the camera's object does not change the view.
Mat4 Camera::ViewMatrix() const { return glm::inverse(Compose(object().position(), object().rotation(), Vec3{1})); }

bool FirstPerson::Holds(const Object& object) {
    return std::ranges::any_of(ActiveSet<FirstPerson>::All(),
                               [&](const FirstPerson* holder) { return object.IsInside(holder->object()); });
}

}  // namespace dusk
