#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace dusk {

class NavSurface;

// Walks its object over the scene's NavSurface, round obstacles and other agents. While it is switched on it owns the
// object's position; it turns the object only while walking. With no walkable ground near, it stays where it is.
class NavAgent : public Component {
public:
    NavAgent() : Component(Order::kPlatform) {}

    float speed = 1;         // metres a second; at 0 it stands its ground, and others go round
    float acceleration = 8;  // metres a second, each second
    float turnSpeed = 240;   // degrees a second
    float radius = 0.35f;
    float height = 1.8f;

    // It walks to the reachable point nearest to this one.
    void SetDestination(Vec3 destination);
    std::optional<Vec3> destination() const { return destination_; }
    // It has come as near to its destination as the ground allows.
    bool hasArrived() const { return hasArrived_; }
    // How it really moves, which in a crowd is not how it would like to.
    Vec3 velocity() const { return velocity_; }

    void Enable() override;
    void Disable() override;

private:
    friend class NavSurface;

    void Follow(float stepFraction, float delta);

    Ref<NavSurface> surface_;  // none until it has joined the crowd
    int slot_ = 0;
    std::optional<Vec3> destination_;
    bool isDestinationNew_ = false;
    bool hasArrived_ = false;
    float heldUpFor_ = 0;  // seconds
    float shovesFor_ = 0;
    Vec3 stepStart_;
    Vec3 stepEnd_;
    Vec3 velocity_;
    Vec3 heading_;  // between where it goes and where it wants to; as long as its speed when the two agree
};

}  // namespace dusk
