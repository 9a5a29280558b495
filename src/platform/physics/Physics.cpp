/*
 * Passes queries on to the one PhysicsWorld and runs the rigid bodies through each step.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/ActiveSet.h"

namespace dusk {

std::optional<RayHit> Physics::CastRay(const Ray& ray, float range, LayerMask layers) {
    return PhysicsWorld::Get().CastRay(ray, range, layers);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return PhysicsWorld::Get().Sweep(center, center, radius, layers);
}

void Physics::Step() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PlaceScenery();
    const std::vector<RigidBody*>& bodies = ActiveSet<RigidBody>::All();
    // Also true when there are no bodies at all; the scenery above has been placed by then, and a
    // kinematic body has no step to end.
    if (std::ranges::all_of(bodies, &RigidBody::isKinematic)) return;

    for (RigidBody* body : bodies) body->BeginStep();
    world.dynamics().stepSimulation(Time::kPhysicsStep, 0);
    for (RigidBody* body : bodies) body->EndStep();
    // Contacts wait until each body has ended its step, because listeners run game code that may
    // move or stop other bodies.
    ActiveSet<RigidBody>::ForEach([](RigidBody& body) { body.ReportContacts(); });
}

void Physics::Interpolate() {
    for (RigidBody* body : ActiveSet<RigidBody>::All()) body->ShowAt(Time::StepFraction());
}

}  // namespace dusk
