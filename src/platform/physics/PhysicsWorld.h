#pragma once

// Private to this folder: the one place that holds the physics library's state.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Physics.h"

namespace dusk {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// A Shape at one scale, as the library has it.
class ColliderBody {
public:
    ColliderBody(const Shape& shape, Vec3 scale);

    const Vec3 scale;
    btCollisionObject object;

private:
    btTriangleMesh triangles_;
    std::unique_ptr<btCollisionShape> shape_;
};

// Scenery lives in the library's world, beside the rigid bodies. Every other collider is tested one by one where its
// object is at that moment, so moving it costs nothing.
class PhysicsWorld {
public:
    // Collision groups of the library's world.
    static constexpr int kSceneryGroup = 1;
    static constexpr int kBodyGroup = 2;

    static PhysicsWorld& Get();

    btDiscreteDynamicsWorld& dynamics() { return dynamics_; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Catches up with scenery that has moved.
    void PlaceScenery();

    std::optional<RayHit> CastRay(const Ray& ray, float range, LayerMask layers);
    // The colliders that a ball touches on its way between two points, in an order that never varies.
    std::vector<Collider*> Sweep(Vec3 from, Vec3 to, float radius, LayerMask layers);
    // How far along that way, 0..1, the ball first touches one of them.
    static float FirstTouch(Collider& collider, Vec3 from, Vec3 to, float radius);
    // What a rigid body has met in the last step.
    std::vector<Collider*> SceneryTouching(const btRigidBody& body);

private:
    PhysicsWorld();

    void PlaceNewScenery();
    std::vector<Collider*> SceneryNear(Vec3 from, Vec3 to, float radius);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    std::vector<Collider*> scenery_;
    std::vector<Collider*> newScenery_;  // not yet in the library's world: its builder may still place it
    std::vector<Collider*> loose_;
};

}  // namespace dusk
