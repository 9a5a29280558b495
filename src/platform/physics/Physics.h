#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Collider.h"

namespace dusk {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

class Physics {
public:
    static constexpr float kGravity = 9.81f;

    // The nearest collider of those layers along the ray. One that the ray starts inside is not hit.
    static std::optional<RayHit> CastRay(const Ray& ray, float range, LayerMask layers = kAllLayers);
    // Every collider of those layers that reaches into the sphere.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);

    // For the frame loop: one physics step with its contacts; and, once a frame, the bodies' places between steps.
    static void Step();
    static void Interpolate();
};

}  // namespace dusk
