#pragma once

// Metres, in a left-handed space: x right, y up, z forward. Angles are degrees; positive yaw turns right.

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace dusk {

// All of these start as zero (or the identity), through GLM_FORCE_CTOR_INIT.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // sRGB and straight alpha, 0..1

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// A box along the world's axes.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
};

// (x, y) is the bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

// Rgb(0xFF5E2F)
inline Color Rgb(unsigned hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// Stops at both ends.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
// An angle brought into (-180, 180], or into [0, 360).
float WrapSigned(float degrees);
float WrapUnsigned(float degrees);

// The zero vector for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
inline Vec3 Horizontal(Vec3 vector) { return {vector.x, 0, vector.z}; }
float AngleBetween(Vec3 a, Vec3 b);
// The heading of a direction in (-180, 180]: 0 is forward, 90 is right.
float YawOf(Vec3 direction);

// Applied z, then x, then y. Positive x looks down.
Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(Vec3 axis, float degrees);
// The identity when forward has no direction.
Quat LookingAlong(Vec3 forward, Vec3 up = kUp);
// The shortest turn that takes one direction onto another.
Quat TurnBetween(Vec3 from, Vec3 to);
// Both take the short way round and stop at the ends. Blend mixes the components and normalises.
Quat Slerp(Quat from, Quat to, float t);
Quat Blend(Quat from, Quat to, float t);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace dusk
