/*
 * Moves an upright cylinder through the scenery by sweeps alone, without a body in the library's
 * world. Move tries the way across, sliding along walls, and then comes down to find the ground.
 */
#include "platform/physics/WalkingBody.h"

#include "platform/physics/PhysicsWorld.h"

namespace dusk {
namespace {

constexpr float kClearance = 0.02f;  // metres kept from every surface, so that no sweep starts in contact
constexpr int kMostSlides = 3;

struct FirstObstacle : btCollisionWorld::ClosestConvexResultCallback {
    FirstObstacle(Vec3 from, Vec3 to) : ClosestConvexResultCallback(ToBullet(from), ToBullet(to)) {
        m_collisionFilterGroup = PhysicsWorld::kBodyGroup;
        m_collisionFilterMask = PhysicsWorld::kSceneryGroup;
    }
};

}  // namespace

void WalkingBody::Move(Vec3 displacement) {
    PhysicsWorld::Get().PlaceScenery();
    const Vec3 start = object().position();
    const bool keepsToGround = isGrounded_ && displacement.y <= 0;

    // Up, across and down again is what carries it over a step; under a low roof the level way gets further.
    const auto cross = [&](float lift) {
        Vec3 end = start;
        Advance(end, kUp * lift);
        Slide(end, Horizontal(displacement));
        return end;
    };
    const auto gain = [&](Vec3 end) { return glm::length(Horizontal(end - start)); };
    Vec3 feet = cross(std::max(displacement.y, 0.0f));
    // On a tie the lifted way wins, being named first; the descent below takes the lift back.
    if (keepsToGround) feet = std::ranges::max(cross(stepHeight), feet, {}, gain);

    // With a lift of 0.35 and a displacement of -0.1 the drop is 0.45. A grounded body searches
    // another stepHeight below that, to follow stairs and slopes down, but if nothing is found it
    // falls by the drop alone.
    const float drop = std::max(feet.y - start.y - displacement.y, 0.0f);
    Vec3 landing = feet;
    isGrounded_ = Advance(landing, -kUp * (drop + (keepsToGround ? stepHeight : 0))).has_value();
    object().SetPosition(isGrounded_ ? landing : feet - kUp * drop);
}

void WalkingBody::Slide(Vec3& feet, Vec3 way) const {
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const Vec3 goal = feet + way;
        const std::optional<Vec3> normal = Advance(feet, way);
        if (!normal) return;
        const Vec3 wall = Normalized(Horizontal(*normal));
        // Takes from the rest of the way the part that runs into the wall. Stopped at once by a
        // wall with normal (-1,0,0), a way of (3,0,4) becomes (0,0,4).
        way = goal - feet;
        way -= wall * glm::dot(way, wall);
    }
}

std::optional<Vec3> WalkingBody::Advance(Vec3& feet, Vec3 way) const {
    const Vec3 direction = Normalized(way);
    if (direction == Vec3(0)) return std::nullopt;

    const btCylinderShape shape(btVector3(radius, height / 2, radius));
    const float reach = glm::length(way) + kClearance;
    const Vec3 from = feet + kUp * height / 2.0f;
    const Vec3 to = from + direction * reach;
    FirstObstacle obstacle(from, to);
    PhysicsWorld::Get().dynamics().convexSweepTest(&shape, ToBullet(from, Quat()), ToBullet(to, Quat()), obstacle);

    // The sweep reached one clearance too far, and that is taken off again. For a way of 1, a hit
    // halfway along the reach of 1.02 moves the feet 0.49; the floor of 0 prevents a step
    // backwards.
    feet += direction * std::max(obstacle.m_closestHitFraction * reach - kClearance, 0.0f);
    if (!obstacle.hasHit()) return std::nullopt;
    return FromBullet(obstacle.m_hitNormalWorld);
}

}  // namespace dusk
