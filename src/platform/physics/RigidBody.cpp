/*
 * Moves an object by means of a Bullet body that exists from its first step until it halts.
 * BeginStep loads that body with the placement, velocity and forces held here, EndStep reads the
 * outcome back, and ReportContacts tells both sides of each new touch. Between steps ShowAt puts
 * the object part of the way between the step's two ends. What it last wrote is remembered, so any
 * other placement found on the object is taken as the game's.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ActiveSet.h"

namespace dusk {
namespace {

struct Placement {
    Vec3 position;
    Quat rotation;
};

std::vector<Collider*> LiveColliders(const Object& object, bool triggers) {
    std::vector<Collider*> found;
    for (const auto& component : object.components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->isLive() && collider->isTrigger == triggers) found.push_back(collider);
    }
    return found;
}

Collider* FirstSolid(const Object& object) {
    const std::vector<Collider*> solids = LiveColliders(object, false);
    return solids.empty() ? nullptr : solids.front();
}

// Half the least side, so a box of 0.2 by 1 by 0.4 gives 0.1.
float InnerRadius(const Collider& collider) {
    const Vec3 size = collider.shape().size * collider.object().worldScale();
    return std::min({size.x, size.y, size.z}) / 2;
}

void Tell(const Object& object, void (Component::*call)(Collider&), Collider& other) {
    // Walks a copy, because a listener may add or remove components. Whether one is live is asked
    // just before its call, since an earlier listener may have switched it off.
    for (const auto& component : std::vector(object.components())) {
        if (component->isLive()) component->Guarded([&] { ((*component).*call)(other); });
    }
}

}  // namespace

struct RigidBody::Contact {
    Collider* own;
    Collider* other;
    float stepFraction;
};

// The order of the members matters: body is built on the shape that form owns, and is destroyed
// before it. The destructor takes the body out of the library's world while both still exist.
struct RigidBody::Motion {
    explicit Motion(const RigidBody& owner);
    ~Motion() { PhysicsWorld::Get().dynamics().removeRigidBody(&body); }

    Ref<Collider> solid;
    ColliderBody form;
    btRigidBody body{0, nullptr, form.object.getCollisionShape()};
    Placement before;  // in the world, at both ends of the last step
    Placement after;
    Placement shown;  // local: what the object was last given, to tell when the game has moved it
};

RigidBody::Motion::Motion(const RigidBody& owner)
    : solid(FirstSolid(owner.object())), form(solid ? solid->shape() : Shape::Sphere(1), owner.object().worldScale()) {
    const Object& object = owner.object();
    before = after = {object.position(), object.rotation()};
    shown = {object.localPosition(), object.localRotation()};

    btVector3 inertia;
    body.getCollisionShape()->calculateLocalInertia(owner.mass, inertia);
    body.setMassProps(owner.mass, inertia);
    body.setDamping(owner.drag, owner.angularDrag);
    body.setRestitution(owner.bounciness);
    body.setFriction(owner.friction);
    // The library would otherwise put a slow body to sleep and stop moving it, although new
    // velocities and forces may be given at every step.
    body.setActivationState(DISABLE_DEACTIVATION);
    body.setCenterOfMassTransform(ToBullet(after.position, after.rotation));
    if (solid) {
        // A step longer than the body is thick is swept, so that it cannot pass through a wall.
        body.setCcdMotionThreshold(InnerRadius(*solid));
        body.setCcdSweptSphereRadius(InnerRadius(*solid) * 0.8f);
    }
    // Without a solid collider the body has only a substitute ball, which supplies a shape and
    // inertia. The mask of 0 pairs it with nothing.
    const int meets = solid ? PhysicsWorld::kSceneryGroup : 0;
    PhysicsWorld::Get().dynamics().addRigidBody(&body, PhysicsWorld::kBodyGroup, meets);
    // Adding a body gives it the world's gravity, so its own has to be set afterwards.
    body.setGravity({0, owner.useGravity ? -Physics::kGravity : 0, 0});
}

RigidBody::RigidBody() : Component(Order::kPlatform) {}

RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (kinematic) Halt();
}

void RigidBody::AddForce(Vec3 newtons) {
    if (!isKinematic_) force_ += newtons;
}

void RigidBody::AddRelativeTorque(Vec3 newtonMetres) {
    // Turned to the world's axes now, so a later turn of the object does not redirect it.
    if (!isKinematic_) torque_ += object().rotation() * newtonMetres;
}

void RigidBody::Enable() { ActiveSet<RigidBody>::Add(this); }

void RigidBody::Disable() {
    Halt();
    ActiveSet<RigidBody>::Remove(this);
}

// Dropping the motion takes the body out of the library's world; the next step of a body that is
// not kinematic builds a new one from the object's place at that time. With touching_ empty, a
// contact that still holds then is reported as new.
void RigidBody::Halt() {
    motion_.reset();
    touching_.clear();
    velocity = angularVelocity = force_ = torque_ = {};
}

// Both ends of the step get the new value, so a jump is not blended: an object put at x = 20 is
// shown at 20 for any fraction. Place and turn are judged apart, so turning an object leaves its
// movement smooth. The comparison is of local values, so being carried by a parent does not count
// as a move.
void RigidBody::AdoptGamePlacement() {
    Motion& motion = *motion_;
    if (object().localPosition() != motion.shown.position) {
        motion.before.position = motion.after.position = object().position();
    }
    if (object().localRotation() != motion.shown.rotation) {
        motion.before.rotation = motion.after.rotation = object().rotation();
    }
    motion.shown = {object().localPosition(), object().localRotation()};
}

void RigidBody::BeginStep() {
    if (isKinematic_) return;
    if (!motion_) motion_ = std::make_unique<Motion>(*this);
    AdoptGamePlacement();
    // Starts from where the last step ended, not from the blended place at which the object is
    // shown.
    motion_->before = motion_->after;

    btRigidBody& body = motion_->body;
    body.setCenterOfMassTransform(ToBullet(motion_->before.position, motion_->before.rotation));
    // Torque is turned into velocity by hand so that the limit below covers it too. This needs the
    // placement set above, which also brings the body's inertia in the world's axes up to date.
    angularVelocity += FromBullet(body.getInvInertiaTensorWorld() * ToBullet(torque_)) * Time::kPhysicsStep;
    const float angularSpeed = glm::length(angularVelocity);
    // Shortens the vector but keeps its axis: a speed of 50 with a limit of 25 is halved.
    if (angularSpeed > maxAngularSpeed) angularVelocity *= maxAngularSpeed / angularSpeed;
    body.setLinearVelocity(ToBullet(velocity));
    body.setAngularVelocity(ToBullet(angularVelocity));
    body.applyCentralForce(ToBullet(force_));
    force_ = torque_ = {};
}

void RigidBody::EndStep() {
    if (!motion_) return;
    const btRigidBody& body = motion_->body;
    motion_->after = {FromBullet(body.getCenterOfMassPosition()), FromBullet(body.getOrientation())};
    velocity = FromBullet(body.getLinearVelocity());
    angularVelocity = FromBullet(body.getAngularVelocity());
}

std::vector<RigidBody::Contact> RigidBody::FindContacts() const {
    PhysicsWorld& world = PhysicsWorld::Get();
    std::vector<Contact> contacts;
    const auto [before, after] = std::pair(motion_->before, motion_->after);
    for (Collider* trigger : LiveColliders(object(), true)) {
        // The trigger's centre may lie off the object's, so it is carried round by the rotation at
        // each end of the step. The way between is taken as straight.
        const Vec3 offset = trigger->shape().center * object().worldScale();
        const Vec3 from = before.position + before.rotation * offset;
        const Vec3 to = after.position + after.rotation * offset;
        const float radius = InnerRadius(*trigger);
        for (Collider* other : world.Sweep(from, to, radius, kAllLayers)) {
            if (other->object().IsInside(object())) continue;
            contacts.push_back({trigger, other, PhysicsWorld::FirstTouch(*other, from, to, radius)});
        }
    }
    if (motion_->solid) {
        // The library does not say when in the step these began, so they count as its end and sort
        // behind earlier trigger touches.
        for (Collider* other : world.SceneryTouching(motion_->body)) contacts.push_back({motion_->solid, other, 1});
    }
    std::ranges::stable_sort(contacts, {}, &Contact::stepFraction);
    return contacts;
}

void RigidBody::ReportContacts() {
    if (!motion_) return;
    const std::vector<Contact> contacts = FindContacts();
    // The old list is set aside and this step's touches fill a new one, so a lasting contact is
    // told only once and is told again after a step without it.
    const std::vector<Touch> touchedBefore = std::exchange(touching_, {});
    for (const auto& [own, other, stepFraction] : contacts) {
        if (!motion_) return;  // a listener has stopped it
        const Touch touch{other, own->isTrigger};
        // The new list is searched as well, since two triggers of this object may meet the same
        // collider in one step, which counts as one touch.
        const bool isNew = std::ranges::count(touchedBefore, touch) + std::ranges::count(touching_, touch) == 0;
        touching_.push_back(touch);
        if (!isNew) continue;

        // Listeners find the object where the touch happened, not at the end of the step.
        ShowAt(stepFraction);
        const auto call = own->isTrigger ? &Component::TriggerEnter : &Component::CollisionEnter;
        Tell(object(), call, *other);
        Tell(other->object(), call, *own);
    }
}

void RigidBody::ShowAt(float stepFraction) {
    if (!motion_) return;
    // Must come before the writes below, which would otherwise overwrite a placement by the game.
    AdoptGamePlacement();
    Motion& motion = *motion_;
    object().SetPosition(glm::mix(motion.before.position, motion.after.position, stepFraction));
    object().SetRotation(Blend(motion.before.rotation, motion.after.rotation, stepFraction));
    motion.shown = {object().localPosition(), object().localRotation()};
}

}  // namespace dusk
