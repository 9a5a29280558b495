/*
 * Turns directions, degree angles and Euler triples into one another, and into quaternions and
 * matrices. Many steps go through Normalized, so a near-zero vector becomes exactly zero, which
 * LookingAlong can then compare against. Radians appear only around the trigonometry.
 */
#include "platform/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace dusk {

float WrapUnsigned(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -1e-9 rounds up to exactly 360 in float, which must read as 0.
    return wrapped < 360 ? wrapped : 0;
}

float WrapSigned(float degrees) {
    const float wrapped = WrapUnsigned(degrees);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

// Needs no unit vectors, and stays accurate for nearly parallel ones, where an arccosine would
// not.
float AngleBetween(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

float YawOf(Vec3 direction) { return WrapSigned(glm::degrees(std::atan2(direction.x, direction.z))); }

Quat AroundAxis(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
    return AroundAxis(kUp, degrees.y) * AroundAxis(kRight, degrees.x) * AroundAxis(kForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(axes[2].x, axes[2].z);
    // Column 2 is where forward lands; its y is negated because positive pitch looks down.
    Vec3 radians{std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
    if (level < 1e-4f) {  // straight up or down, where yaw and roll are one and the same
        radians.y = std::atan2(-axes[0].z, axes[0].x);
        radians.z = 0;
    }
    const Vec3 degrees = glm::degrees(radians);
    return {WrapUnsigned(degrees.x), WrapUnsigned(degrees.y), WrapUnsigned(degrees.z)};
}

Quat LookingAlong(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // Up lies along forward, so it cannot settle the roll.
    if (x == Vec3(0)) return TurnBetween(kForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat TurnBetween(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Normalising halves the angle: for a right angle, (1, axis) becomes (cos 45, axis * sin 45).
    // Near opposite directions both parts vanish, hence the limit.
    if (cosine > -0.999999f) return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
    // Opposite directions: any axis would do, and the one nearest to up keeps things upright.
    const Vec3 axis = Normalized(kUp - a * a.y);
    // The axis is zero when the direction is itself vertical.
    return AroundAxis(axis == Vec3(0) ? kRight : axis, 180);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(glm::normalize(from), glm::normalize(to), Clamp01(t)));
}

Quat Blend(Quat from, Quat to, float t) {
    const float share = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping one picks the shorter way.
    return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace dusk
