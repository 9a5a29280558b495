#pragma once

// Small additions to things that fly.

#include "platform/scene/Component.h"

namespace dusk {

class Particles;
class RigidBody;

// Thrust and a trail.
class Rocket1 : public Component {
public:
    float m_acceleration = 5;
    Ref<Particles> particle;

    void Launch();
    void Halt();

    void Wake() override;
    void PhysicsStep() override;

private:
    Routine ProcTrail();

    Ref<RigidBody> m_rb;
    bool m_isLaunch = false;
};

class ApplyGravity1 : public Component {
public:
    float m_gravity = 0;  // downward, on top of the body's own

    void PhysicsStep() override;
};

// Removes a spent object a while after it is shown.
class Shell : public Component {
public:
    float waitTime = 2;
    bool OnlyDeactivate = false;
    LayerMask desiredmask = 0;  // names the layer that it takes on landing
    Event<Object&> onDeactivated;

    void Enable() override { StartRoutine(ProcRemove()); }
    void CollisionEnter(Collider& other) override;

private:
    Routine ProcRemove();
};

}  // namespace dusk
