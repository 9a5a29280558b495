/*
 * Keeps the colliders in separate lists and answers ray, sweep and contact queries over them.
 * Solid scenery goes into the Bullet world when a step or query first needs it; loose colliders
 * and those of animated characters are tested singly where they are now. A query therefore places
 * waiting scenery, asks the library's world, then goes through the loose ones, and poses a
 * character only if its sphere lies near the path. Rigid bodies share that world, and the
 * collision group keeps them out of the queries' results.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/HitAreas.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/scene/ActiveSet.h"

namespace dusk {
namespace {

constexpr LayerMask kSceneryLayers = MaskOf({Layer::Structure, Layer::Floor});
constexpr float kBoxMargin = 0.002f;  // the library rounds a box's edges by this much

Collider& ColliderOf(const btCollisionObject& object) { return *static_cast<Collider*>(object.getUserPointer()); }

bool IsWanted(const Collider& collider, LayerMask layers) {
    return !collider.isTrigger && (MaskOf(collider.object().layer) & layers) != 0;
}

// Projects the point onto the segment and clamps to its ends. From (0,0,0) to (10,0,0), the point
// (12,3,0) projects to 1.2, is clamped to 1 and lies about 3.6 away. A segment of no length counts
// as its start, which avoids dividing by zero.
float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const float lengthSquared = glm::dot(way, way);
    const float along = lengthSquared > 0 ? Clamp01(glm::dot(point - from, way) / lengthSquared) : 0;
    return glm::distance(point, from + way * along);
}

// A cheap first test against the ball around the object's bounding box. It may let through an
// object that the path misses, so an exact test has to follow.
bool PassesNear(const btCollisionObject& object, Vec3 from, Vec3 to, float radius) {
    btVector3 low;
    btVector3 high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    return DistanceToSegment(FromBullet((low + high) / 2), from, to) <= (high - low).length() / 2 + radius;
}

bool PassesNear(const HitAreas& areas, Vec3 from, Vec3 to, float radius) {
    return DistanceToSegment(areas.worldCenter(), from, to) <= areas.worldRadius() + radius;
}

// Carries the nearest hit through several tests, first of the library's world and then of single
// objects through Test. All of them measure along the same ray, so their fractions can be
// compared.
struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    NearestHit(Vec3 from, Vec3 to, LayerMask wantedLayers)
        : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), layers(wantedLayers) {}

    // Replaces the library's own group and mask test: rigid bodies are skipped here, and the
    // collider itself decides by its layer and trigger flag.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_collisionFilterGroup == PhysicsWorld::kSceneryGroup &&
               IsWanted(ColliderOf(*static_cast<btCollisionObject*>(proxy->m_clientObject)), layers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool isWorldNormal) override {
        const bool startsInside = result.m_hitFraction <= 0;
        // Handing back the present fraction leaves the ray as long as it was, so a collider around
        // its start is passed over and those beyond can still be hit.
        return startsInside ? m_closestHitFraction : ClosestRayResultCallback::addSingleResult(result, isWorldNormal);
    }

    // Where the ray ends, as far as is known.
    Vec3 end() const { return FromBullet(m_rayFromWorld.lerp(m_rayToWorld, m_closestHitFraction)); }

    void Test(btCollisionObject& object) {
        // end() draws nearer with each hit, so a collider wholly behind the nearest hit so far is
        // dropped here.
        if (!PassesNear(object, FromBullet(m_rayFromWorld), end(), 0)) return;
        const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
        btCollisionWorld::rayTestSingle(btTransform(unturned, m_rayFromWorld), btTransform(unturned, m_rayToWorld),
                                        &object, object.getCollisionShape(), object.getWorldTransform(), *this);
    }

    LayerMask layers;
};

struct AnyContact : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // The distance is negative where the shapes overlap and positive across a gap, so a point
        // alone is not yet a touch.
        found = found || point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

struct SceneryInBox : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        if (proxy->m_collisionFilterGroup == PhysicsWorld::kSceneryGroup) {
            found.push_back(&ColliderOf(*static_cast<btCollisionObject*>(proxy->m_clientObject)));
        }
        return true;
    }

    std::vector<Collider*> found;
};

}  // namespace

ColliderBody::ColliderBody(const Shape& shape, Vec3 worldScale) : scale(worldScale) {
    constexpr float kLeastSize = 0.005f;
    // Each full size is at least 0.005, so a flat box still gets a half size of 0.0025 along its
    // thin side. A mesh ignores this and scales its own corners.
    const Vec3 half = glm::max(shape.size * scale, kLeastSize) / 2.0f;
    switch (shape.kind) {
        case Shape::Kind::box:
            shape_ = std::make_unique<btBoxShape>(ToBullet(half));
            shape_->setMargin(kBoxMargin);
            break;
        // A ball cannot be stretched, so under uneven scale the largest side decides.
        case Shape::Kind::sphere: shape_ = std::make_unique<btSphereShape>(std::max({half.x, half.y, half.z})); break;
        case Shape::Kind::capsule:
            // The library's length runs between the centres of the round ends. A size of 0.6 by
            // 1.8 gives radius 0.3 and length 2 * (0.9 - 0.3) = 1.2, which is 1.8 with both ends.
            // One that is wider than tall becomes a ball.
            shape_ = std::make_unique<btCapsuleShape>(half.x, 2 * std::max(half.y - half.x, 0.0f));
            break;
        case Shape::Kind::mesh: {
            const TriangleMesh& mesh = *shape.triangles;
            const auto corner = [&](size_t n) { return ToBullet(mesh.vertices[mesh.indices[n]] * scale); };
            for (size_t n = 0; n < mesh.indices.size(); n += 3) {
                triangles_.addTriangle(corner(n), corner(n + 1), corner(n + 2));
            }
            // The shape keeps a pointer to triangles_ and builds its tree at once, so the
            // triangles must be complete by now and must outlive it. Declaring triangles_ before
            // shape_ sees to the latter.
            shape_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_, true);
            break;
        }
    }
    object.setCollisionShape(shape_.get());
    // The library multiplies both sides of a contact, so the rigid body's own values decide.
    object.setRestitution(1);
    object.setFriction(1);
}

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders may be switched off while the process ends.
    static auto* const world = new PhysicsWorld;
    return *world;
}

// A step then refreshes the bounds of active objects only. Scenery is added as sleeping and costs
// nothing there, but a piece that moves has to be taken out and added again.
PhysicsWorld::PhysicsWorld() { dynamics_.setForceUpdateAllAabbs(false); }

void PhysicsWorld::Add(Collider& collider) {
    const LayerMask layer = MaskOf(collider.object().layer);
    if (HitAreas* areas = collider.hitAreas_) {
        areas->colliders_.push_back(&collider);
        // Remove leaves the layer in this mask. A stale one costs at most a needless pose, since
        // each collider's own layer is checked again before its test.
        areas->layers_ |= layer;
    } else {
        ((layer & kSceneryLayers) != 0 && !collider.isTrigger ? newScenery_ : loose_).push_back(&collider);
    }
}

// The broadphase handle tells whether the collider is in the library's world. Without one it waits
// in newScenery_ or sits in loose_, and erasing from the list that lacks it does nothing.
void PhysicsWorld::Remove(Collider& collider) {
    if (HitAreas* areas = collider.hitAreas_) {
        std::erase(areas->colliders_, &collider);
    } else if (collider.body_ && collider.body_->object.getBroadphaseHandle()) {
        dynamics_.removeCollisionObject(&collider.body_->object);
        std::erase(scenery_, &collider);
    } else {
        std::erase(newScenery_, &collider);
        std::erase(loose_, &collider);
    }
}

void PhysicsWorld::PlaceScenery() {
    const auto hasMoved = [](Collider* collider) {
        return collider->placedVersion_ != collider->object().placeVersion();
    };
    // Goes backwards because Remove erases the current entry: the entries that shift down have
    // been looked at already.
    for (size_t i = scenery_.size(); i-- > 0;) {
        Collider* collider = scenery_[i];
        if (!hasMoved(collider)) continue;
        Remove(*collider);
        newScenery_.push_back(collider);
    }
    PlaceNewScenery();
}

void PhysicsWorld::PlaceNewScenery() {
    if (newScenery_.empty()) return;
    for (Collider* collider : std::exchange(newScenery_, {})) {
        // Adding the object takes its bounds from its transform, so it must be placed first. The
        // group and mask pair scenery with rigid bodies, never with other scenery.
        btCollisionObject& object = collider->Placed();
        object.setActivationState(ISLAND_SLEEPING);
        dynamics_.addCollisionObject(&object, kSceneryGroup, kBodyGroup);
        scenery_.push_back(collider);
    }
}

std::optional<RayHit> PhysicsWorld::CastRay(const Ray& ray, float range, LayerMask layers) {
    // Written as negations so that NaN, which fails every comparison, is turned away together with
    // zero and negative values.
    if (!(range > 0) || !(glm::length(ray.direction) > 0)) return std::nullopt;
    PlaceNewScenery();
    NearestHit nearest(ray.origin, ray.At(range), layers);
    const auto test = [&](const std::vector<Collider*>& colliders) {
        for (Collider* collider : colliders) {
            if (IsWanted(*collider, layers)) nearest.Test(collider->Placed());
        }
    };
    // The library's world goes first, since a hit there shortens the ray for the single tests that
    // follow.
    dynamics_.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    test(loose_);

    // Nearest first, so that those behind the one that is hit need not be posed.
    std::vector<std::pair<float, HitAreas*>> characters;
    for (HitAreas* areas : ActiveSet<HitAreas>::All()) {
        if ((areas->layers_ & layers) == 0 || !PassesNear(*areas, ray.origin, nearest.end(), 0)) continue;
        characters.emplace_back(glm::distance(ray.origin, areas->worldCenter()), areas);
    }
    std::ranges::stable_sort(characters, {}, &std::pair<float, HitAreas*>::first);
    for (const auto& [distance, areas] : characters) {
        // Asked a second time because a nearer character may have shortened the ray since the list
        // was made.
        if (!PassesNear(*areas, ray.origin, nearest.end(), 0)) continue;
        areas->Pose();
        test(areas->colliders_);
    }

    if (!nearest.hasHit()) return std::nullopt;
    // After a hit, end() is the hit point itself. A fraction of 0.25 with a range of 20 gives a
    // distance of 5.
    return RayHit{.collider = ColliderOf(*nearest.m_collisionObject),
                  .point = nearest.end(),
                  .normal = Normalized(FromBullet(nearest.m_hitNormalWorld)),
                  .distance = nearest.m_closestHitFraction * range};
}

// Searches one upright box around the whole way, so a slanting way also brings in scenery well
// away from it. The caller has to narrow the result.
std::vector<Collider*> PhysicsWorld::SceneryNear(Vec3 from, Vec3 to, float radius) {
    PlaceNewScenery();
    SceneryInBox box;
    broadphase_.aabbTest(ToBullet(glm::min(from, to) - radius), ToBullet(glm::max(from, to) + radius), box);
    return std::move(box.found);
}

std::vector<Collider*> PhysicsWorld::Sweep(Vec3 from, Vec3 to, float radius, LayerMask layers) {
    std::vector<Collider*> colliders = SceneryNear(from, to, radius);
    colliders.insert(colliders.end(), loose_.begin(), loose_.end());
    for (HitAreas* areas : ActiveSet<HitAreas>::All()) {
        if ((areas->layers_ & layers) == 0 || !PassesNear(*areas, from, to, radius)) continue;
        areas->Pose();
        colliders.insert(colliders.end(), areas->colliders_.begin(), areas->colliders_.end());
    }

    const float length = glm::distance(from, to);
    // The space a ball sweeps is a capsule whose round ends are centred on the two points. The
    // library's capsule stands along y, hence the turn from kUp; a way of no length has no
    // direction and leaves a plain ball.
    btCapsuleShape swept(radius, length);
    btCollisionObject probe;
    probe.setCollisionShape(&swept);
    probe.setWorldTransform(ToBullet((from + to) / 2.0f, length > 0 ? TurnBetween(kUp, to - from) : Quat()));
    // Scenery arrives here unfiltered, so the layer and trigger check serves all sources alike.
    // The erasure keeps the order of those that remain.
    std::erase_if(colliders, [&](Collider* collider) {
        if (!IsWanted(*collider, layers)) return true;
        btCollisionObject& object = collider->Placed();
        AnyContact contact;
        if (PassesNear(object, from, to, radius)) dynamics_.contactPairTest(&probe, &object, contact);
        return !contact.found;
    });
    return colliders;
}

// Contact records can outlast or precede a real touch, so those without points are skipped. The
// body may stand on either side of a record, and the other side is scenery because bodies are not
// paired with each other.
std::vector<Collider*> PhysicsWorld::SceneryTouching(const btRigidBody& body) {
    std::vector<Collider*> touching;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& contact = *dispatcher_.getManifoldByIndexInternal(i);
        if (contact.getNumContacts() == 0) continue;
        if (contact.getBody0() == &body) touching.push_back(&ColliderOf(*contact.getBody1()));
        if (contact.getBody1() == &body) touching.push_back(&ColliderOf(*contact.getBody0()));
    }
    return touching;
}

// Meant for a collider that Sweep has found with the same way and radius: one that is never
// touched gives 0 too, just like one touched from the start.
float PhysicsWorld::FirstTouch(Collider& collider, Vec3 from, Vec3 to, float radius) {
    const btSphereShape ball(radius);
    btCollisionObject& object = collider.Placed();
    btCollisionWorld::ClosestConvexResultCallback nearest(ToBullet(from), ToBullet(to));
    btCollisionWorld::objectQuerySingle(&ball, ToBullet(from, Quat()), ToBullet(to, Quat()), &object,
                                        object.getCollisionShape(), object.getWorldTransform(), nearest, 0);
    // The library finds no first touch for a ball that is touching already.
    return nearest.hasHit() ? nearest.m_closestHitFraction : 0;
}

}  // namespace dusk
