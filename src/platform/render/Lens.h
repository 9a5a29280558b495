#pragma once

#include <array>
#include <span>

#include "platform/core/Math.h"

namespace dusk {

// A camera frozen for one frame, at one field of view.
struct Lens {
    Lens(const Mat4& view, float fieldOfView, float widthOverHeight, float nearPlane, float farPlane);

    bool Sees(Vec3 center, float radius) const;
    // Whether any of the convex shape with these corners may be in view.
    bool Sees(std::span<const Vec3> corners) const;
    // The point that this lens shows where `other` shows `point`.
    Vec3 Match(const Lens& other, Vec3 point) const;

    Mat4 toClip;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    float halfHeight;           // of the view, one metre away
    std::array<Vec3, 4> sides;  // inward normals of the planes through the eye
};

}  // namespace dusk
