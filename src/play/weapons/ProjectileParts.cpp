/*
 * Gives flying objects thrust, a trail, extra gravity or an end. Rocket1 stays kinematic between
 * Halt and the next Launch, so a pooled rocket rests until it is used, while Shell starts its
 * countdown anew whenever it is enabled.
 */
#include "play/weapons/ProjectileParts.h"

#include <bit>

#include "platform/particles/Particles.h"
#include "platform/physics/RigidBody.h"

namespace dusk {

void Rocket1::Wake() {
    m_rb = object().Get<RigidBody>();
    m_rb->SetKinematic(true);
}

void Rocket1::Launch() {
    object().SetActive(true);
    m_rb->SetKinematic(false);
    m_isLaunch = true;
    StartRoutine(ProcTrail());
}

// Not at once, or the first puff would fill the shooter's view.
Routine Rocket1::ProcTrail() {
    co_await Seconds(0.05f);
    // The rocket may have hit something during the wait, and Halt must not be followed by a new
    // trail.
    if (m_isLaunch) particle->Play();
}

void Rocket1::Halt() {
    m_isLaunch = false;
    m_rb->SetKinematic(true);
    particle->Stop();
    particle->Clear();
}

void Rocket1::PhysicsStep() {
    if (m_isLaunch && m_acceleration > 0) m_rb->AddRelativeForce(kForward * m_acceleration);
}

void ApplyGravity1::PhysicsStep() {
    if (m_gravity != 0) object().Require<RigidBody>().AddAcceleration(-kUp * m_gravity);
}

Routine Shell::ProcRemove() {
    co_await Seconds(waitTime);
    if (OnlyDeactivate) onDeactivated(object());
    OnlyDeactivate ? object().SetActive(false) : object().Destroy();
}

void Shell::CollisionEnter(Collider&) {
    // The lowest set bit gives the layer, so a mask of 8 means layer 3. A mask of 0 names none and
    // changes nothing.
    if (desiredmask) object().layer = Layer(std::countr_zero(desiredmask));
}

}  // namespace dusk
