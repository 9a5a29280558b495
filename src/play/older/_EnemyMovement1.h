#pragma once

#include <vector>

#include "data/phases/WayPoints.h"
#include "platform/physics/RigidBody.h"

namespace dusk {

// The enemy mover from before the navigation mesh: it steers a rigid body from box to box. A box is an object's
// position and scale.
class _EnemyMovement1 : public Component {
public:
    struct ZombieMoveByBoundary {
        Vec3 destination;
        float speed = 1;
    };

    Ref<Object> m_movePonits;  // holds "WayPoint1" to "WayPoint3"
    float m_deltaTime = 0.1f;  // seconds between two corrections
    float m_smoothing = 0.5f;  // the share of the old velocity that a correction keeps
    bool m_byDepth = false;    // steers in every physics step instead, the faster the nearer it is

    // Sets it going.
    void Init();
    void PhysicsStep() override;

private:
    Routine ProcMove();
    // `interval` is the time until the next correction.
    void Steer(float speed, float interval);
    float Swerve(float interval);
    void KeepInside();

    Ref<RigidBody> body_;
    std::vector<ZombieMoveByBoundary> targets_;  // the last is the defence point
    size_t target_ = 0;
    std::vector<PathBox> boundaries_;  // the larger first
    size_t enteredBoundaries_ = 0;
    float swerve_ = 0;  // degrees
    float swerveTimeLeft_ = 0;
};

}  // namespace dusk
