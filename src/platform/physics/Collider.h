#pragma once

#include <memory>

#include "platform/scene/Component.h"

class btCollisionObject;

namespace dusk {

class ColliderBody;
class HitAreas;
struct TriangleMesh;

// Sizes are in the space of the collider's object, and scale with it.
struct Shape {
    enum class Kind { box, sphere, capsule, mesh };

    Kind kind = Kind::box;
    Vec3 center;
    Quat rotation;
    Vec3 size{1};  // of the box that just holds it
    std::shared_ptr<const TriangleMesh> triangles;

    static Shape Box(Vec3 size, Vec3 center = {});
    static Shape Sphere(float radius, Vec3 center = {});
    // Between the centres of its two end caps.
    static Shape Capsule(Vec3 from, Vec3 to, float radius);
    // Two-sided and hollow. Not for rigid bodies.
    static Shape Mesh(std::shared_ptr<const TriangleMesh> triangles);
};

// What rays, overlaps and rigid bodies meet. It follows its object, and has that object's layer.
//
// Colliders that are on the layers Structure and Floor when they are switched on are scenery: there may be thousands,
// rigid bodies bounce off them, and if one moves the move counts from the next physics step.
class Collider : public Component {
public:
    explicit Collider(Shape shape);
    ~Collider() override;

    // A trigger stops nothing and no query finds it. On a moving rigid body it reports every collider that it enters,
    // however fast it goes, through TriggerEnter on the components of both objects; it counts as a sphere for that.
    bool isTrigger = false;

    const Shape& shape() const { return shape_; }
    // Where it is now, animation included; valid while it is switched off too.
    Bounds bounds();

    void Wake() override;
    void Enable() override;
    void Disable() override;

private:
    friend class PhysicsWorld;

    // Brings the physics library's object to where the scene has it.
    btCollisionObject& Placed();

    Shape shape_;
    Ref<HitAreas> hitAreas_;
    std::unique_ptr<ColliderBody> body_;
    std::uint32_t placedVersion_ = 0;
};

}  // namespace dusk
