#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace dusk {

class Collider;

// Moves its object under gravity and forces. The first solid collider on the same object, taken as centred on it,
// bounces off the scenery and reports that through CollisionEnter; with only triggers it flies through everything.
// Bodies do not push each other.
// The game may place or turn the object at any time, and may set velocities while it is hidden.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    // Set these before it first moves.
    float mass = 1;  // kilograms
    float drag = 0;  // share of the velocity lost each second, 0..1
    float angularDrag = 0.05f;
    float bounciness = 0.3f;
    float friction = 0.6f;
    bool useGravity = true;
    float maxAngularSpeed = 25;

    Vec3 velocity;
    Vec3 angularVelocity;  // radians a second, about the world's axes

    // A kinematic body stays where the game puts it. Becoming one, or being hidden, stops it dead.
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);

    // Each acts through the next physics step. Relative means along the object's own axes.
    void AddForce(Vec3 newtons);
    void AddAcceleration(Vec3 acceleration) { AddForce(acceleration * mass); }
    void AddRelativeForce(Vec3 newtons) { AddForce(object().rotation() * newtons); }
    void AddRelativeTorque(Vec3 newtonMetres);

    void Enable() override;
    void Disable() override;

private:
    friend class Physics;
    struct Motion;
    struct Contact;
    using Touch = std::pair<const Collider*, bool>;  // only compared; true for a trigger's

    void Halt();
    void BeginStep();
    void EndStep();
    void ReportContacts();
    std::vector<Contact> FindContacts() const;
    void AdoptGamePlacement();
    void ShowAt(float stepFraction);

    std::unique_ptr<Motion> motion_;  // from its first physics step until it halts
    std::vector<Touch> touching_;
    Vec3 force_;
    Vec3 torque_;
    bool isKinematic_ = false;
};

}  // namespace dusk
