/*
 * Derives a view's axes and side planes from its matrices, for culling and for matching two fields
 * of view.
 */
#include "platform/render/Lens.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

namespace dusk {

Lens::Lens(const Mat4& view, float fieldOfView, float widthOverHeight, float nearPlane, float farPlane)
    : toClip(glm::perspectiveLH_NO(glm::radians(fieldOfView), widthOverHeight, nearPlane, farPlane) * view),
      halfHeight(std::tan(glm::radians(fieldOfView) / 2)) {
    const Mat4 placement = glm::inverse(view);
    right = placement[0];
    up = placement[1];
    forward = placement[2];
    eye = placement[3];
    const float halfWidth = halfHeight * widthOverHeight;
    // A point on the left edge at depth d lies halfWidth x d to the left, so its dot product with
    // the first normal is zero.
    sides = {glm::normalize(forward * halfWidth + right), glm::normalize(forward * halfWidth - right),
             glm::normalize(forward * halfHeight + up), glm::normalize(forward * halfHeight - up)};
}

bool Lens::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(sides, [&](Vec3 side) { return glm::dot(side, center - eye) > -radius; });
}

// Rejects the shape only when all corners lie outside one plane, so it may accept one that is just
// out of view.
bool Lens::Sees(std::span<const Vec3> corners) const {
    const auto anyInside = [&](Vec3 side) {
        return std::ranges::any_of(corners, [&](Vec3 corner) { return glm::dot(side, corner - eye) > 0; });
    };
    return anyInside(forward) && std::ranges::all_of(sides, anyInside);
}

Vec3 Lens::Match(const Lens& other, Vec3 point) const {
    const Vec3 onAxis = eye + forward * glm::dot(point - eye, forward);
    // Depth stays the same.
    return onAxis + (point - onAxis) * (halfHeight / other.halfHeight);
}

}  // namespace dusk
