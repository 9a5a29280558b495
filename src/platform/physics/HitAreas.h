#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace dusk {

class Animator;
class Collider;

// On the root of an animated character. The colliders below it cost nothing until a query touches the sphere given
// here; then the character is posed, and they are tested where the animation has them.
class HitAreas : public Component {
public:
    // The sphere is in the object's space, and must hold the colliders in every pose.
    HitAreas(Vec3 center, float radius) : Component(Order::kPlatform), center_(center), radius_(radius) {}

    Vec3 worldCenter() const { return object().PointToWorld(center_); }
    float worldRadius() const { return radius_ * glm::length(Vec3(object().worldMatrix()[0])); }

    void Wake() override;
    void Enable() override;
    void Disable() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    void Pose() const;

    Vec3 center_;
    float radius_;
    Ref<Animator> animator_;
    std::vector<Collider*> colliders_;  // the live ones
    LayerMask layers_ = 0;
};

}  // namespace dusk
