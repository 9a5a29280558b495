/*
 * Describes collision shapes and keeps a Bullet object in line with the scene object that carries
 * each one. Placed does this on demand: it builds the body at first need, rebuilds it when the
 * scale changes and moves it when the object's place version does. Enable and Disable enter the
 * collider in the PhysicsWorld and take it out.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/HitAreas.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriangleMesh.h"

namespace dusk {

Shape Shape::Box(Vec3 size, Vec3 center) { return {.kind = Kind::box, .center = center, .size = size}; }

Shape Shape::Sphere(float radius, Vec3 center) {
    return {.kind = Kind::sphere, .center = center, .size = Vec3(2 * radius)};
}

// Stands along kUp before it is turned. Ends 1 m apart with a radius of 0.25 give a size of 0.5 by
// 1.5 by 0.5.
Shape Shape::Capsule(Vec3 from, Vec3 to, float radius) {
    return {.kind = Kind::capsule,
            .center = (from + to) / 2.0f,
            .rotation = TurnBetween(kUp, to - from),
            .size = Vec3(2 * radius) + kUp * glm::distance(from, to)};
}

Shape Shape::Mesh(std::shared_ptr<const TriangleMesh> triangles) {
    if (!triangles || triangles->TriangleCount() == 0) throw std::invalid_argument("A mesh collider needs triangles");
    return {.kind = Kind::mesh, .triangles = std::move(triangles)};
}

Collider::Collider(Shape shape) : Component(Order::kPlatform), shape_(std::move(shape)) {}

Collider::~Collider() = default;

void Collider::Wake() { hitAreas_ = object().GetInParents<HitAreas>(); }

void Collider::Enable() { PhysicsWorld::Get().Add(*this); }

void Collider::Disable() { PhysicsWorld::Get().Remove(*this); }

Bounds Collider::bounds() {
    // Must come before Placed, which reads where the object is.
    if (hitAreas_) hitAreas_->Pose();
    const btCollisionObject& placed = Placed();
    btVector3 low;
    btVector3 high;
    placed.getCollisionShape()->getAabb(placed.getWorldTransform(), low, high);
    return Bounds::Between(FromBullet(low), FromBullet(high));
}

btCollisionObject& Collider::Placed() {
    const Object& owner = object();
    // Scenery that is already in the broadphase is returned as it stands, without looking for a
    // move.
    const bool isPlacedScenery = body_ && body_->object.getBroadphaseHandle();
    if (isPlacedScenery || (body_ && placedVersion_ == owner.placeVersion())) return body_->object;
    placedVersion_ = owner.placeVersion();

    // Rounded, so that the wobble of a turning matrix neither rebuilds the shape nor makes it depend on when it was.
    constexpr float kScaleSteps = 1024;
    const Vec3 scale = glm::round(owner.worldScale() * kScaleSteps) / kScaleSteps;
    // A scale of 1.0003 rounds to 1 and keeps the shape.
    if (!body_ || body_->scale != scale) {
        body_ = std::make_unique<ColliderBody>(shape_, scale);
        // Leads from Bullet's object back to this collider, so each new body needs it.
        body_->object.setUserPointer(this);
    }
    body_->object.setWorldTransform(ToBullet(owner.PointToWorld(shape_.center), owner.rotation() * shape_.rotation));
    return body_->object;
}

}  // namespace dusk
