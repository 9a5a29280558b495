/*
 * Sets up bodies and colliders, lets time pass and compares contacts, distances and velocities
 * with values worked out by hand. Solid and Ball build the objects; a Ball also carries a
 * ContactLog, whose callbacks note the other's layer and the body's own place at each trigger
 * contact. Rays and overlaps can be asked between steps, while contacts and motion need the host
 * to run.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/HitAreas.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriangleMesh.h"
#include "support/EngineTest.h"

namespace dusk {
namespace {

struct ContactLog : Component {
    void TriggerEnter(Collider& other) override {
        entered.push_back(other.object().layer);
        places.push_back(object().position());
        if (hideOnContact) object().SetActive(false);
    }
    void CollisionEnter(Collider&) override { ++collisions; }

    std::vector<Layer> entered;
    std::vector<Vec3> places;
    int collisions = 0;
    bool hideOnContact = false;
};

class PhysicsTest : public EngineTest {
protected:
    static Object& Solid(Layer layer, const Shape& shape, Vec3 position) {
        return Build([&](Object& solid) {
            solid.layer = layer;
            solid.SetPosition(position);
            solid.Add<Collider>(shape);
        });
    }

    static RigidBody& Ball(Vec3 position, bool isTrigger) {
        Object& ball = Build([&](Object& object) {
            object.layer = Layer::Projectile;
            object.SetPosition(position);
            object.Add<Collider>(Shape::Sphere(0.05f)).isTrigger = isTrigger;
            object.Add<RigidBody>();
            object.Add<ContactLog>();
        });
        return ball.Require<RigidBody>();
    }

    // One triangle round the origin in the xy plane, with no thickness: something that moves in
    // steps could easily pass over it.
    static Shape Sheet() {
        auto triangles = std::make_shared<TriangleMesh>();
        triangles->AddTriangle({-9, -9, 0}, {9, -9, 0}, {0, 9, 0});
        return Shape::Mesh(triangles);
    }
};

TEST_F(PhysicsTest, RaysMeetEveryShapeAsSceneryAndAsLooseColliders) {
    // Distances are 10 less the half depth at scale 2: the box's 1 * 2 gives 8, the sphere's 0.5 *
    // 2 gives 9, the capsule's 0.25 * 2 gives 9.5, and the sheet has none. The box's offset of 17
    // becomes 34, still within its scaled half width of 80.
    const std::pair<Shape, float> surfaces[] = {{Shape::Box({80, 30, 2}, {17, 3, 0}), 8},
                                                {Shape::Sphere(0.5f), 9},
                                                {Shape::Capsule({-1, 0, 0}, {2, 0, 0}, 0.25f), 9.5f},
                                                {Sheet(), 10}};
    for (const Layer layer : {Layer::Structure, Layer::Soldier}) {
        for (const auto& [shape, distance] : surfaces) {
            Object& solid = Solid(layer, shape, {0, 0, 10});
            solid.SetLocalScale(Vec3(2));
            const auto hit = Physics::CastRay({{}, kForward}, 50);
            ASSERT_TRUE(hit);
            EXPECT_EQ(&hit->collider->object(), &solid);
            EXPECT_NEAR(hit->distance, distance, 0.02f);
            EXPECT_LT(AngleBetween(hit->normal, -kForward), 5);
            EXPECT_FALSE(Physics::CastRay({{}, kForward}, distance - 0.1f));
            EXPECT_FALSE(Physics::CastRay({{}, kForward}, 50, ~MaskOf(layer)));
            EXPECT_FALSE(Physics::CastRay({{0, 0, 10.1f}, kForward}, 50)) << "from inside";
            solid.SetActive(false);
        }
    }
    EXPECT_FALSE(Physics::CastRay({{}, kForward}, 50));
}

TEST_F(PhysicsTest, CollidersFollowTheirObjectsAndTheNearestIsHit) {
    Object& wall = Solid(Layer::Structure, Shape::Box({4, 4, 1}), {0, 0, 10});
    Object& soldier = Solid(Layer::Soldier, Shape::Sphere(0.5f), {0, 0, 20});
    const auto distance = [] { return Physics::CastRay({{}, kForward}, 50).value().distance; };
    EXPECT_NEAR(distance(), 9.5f, 0.02f);

    // Asked with no step in between: a moved soldier is found at its new place at once. The wall
    // is given a short run first, and the destroyed wall one step.
    soldier.SetPosition({0, 0, 5});
    EXPECT_NEAR(distance(), 4.5f, 0.02f);
    wall.SetPosition({0, 0, 3});
    host.Run(0.03f);
    EXPECT_NEAR(distance(), 2.5f, 0.02f);
    wall.Destroy();
    host.Step();
    EXPECT_NEAR(distance(), 4.5f, 0.02f);
}

TEST_F(PhysicsTest, OverlapFindsWhatReachesIntoTheSphere) {
    Solid(Layer::EnemyBlast, Shape::Sphere(0.5f), {0, 0, 0.2f});
    // Its axis is 5.4 away, so the side reaches in to 4.9. The next sphere lies 5.66 off and
    // reaches only 5.16.
    Solid(Layer::EnemyBlast, Shape::Capsule({}, {0, 2, 0}, 0.5f), {5.4f, -1, 0});
    Solid(Layer::EnemyBlast, Shape::Sphere(0.5f), {4, 0, 4});
    Solid(Layer::Floor, Shape::Box({40, 1, 40}), {0, -2, 0});
    EXPECT_EQ(Physics::OverlapSphere({}, 5, MaskOf(Layer::EnemyBlast)).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({}, 5).size(), 3u);
}

TEST_F(PhysicsTest, ABodyFliesSmoothlyAndComesToRestOnTheFloor) {
    Solid(Layer::Floor, Shape::Box({100, 1, 100}), {0, -0.5f, 0});
    RigidBody& body = Ball({0, 5, 0}, false);
    body.velocity = {0, 0, 3};
    host.Run(0.1f);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body.object().position().z;
        host.Step();
        // Motion per frame has to stay even although physics has its own step, whether or not one
        // falls in this frame.
        EXPECT_NEAR(body.object().position().z - before, 3 * HeadlessHost::kFrameTime, 1e-4f);
    }
    host.Run(4);
    EXPECT_NEAR(body.object().position().y, 0.05f, 0.02f);
    EXPECT_GE(body.object().Require<ContactLog>().collisions, 1);
}

TEST_F(PhysicsTest, ForcesActForOneStepAndAKinematicBodyStays) {
    RigidBody& body = Ball({}, false);
    body.useGravity = false;
    body.object().SetLocalEuler({0, 90, 0});
    body.AddRelativeForce({0, 0, 50});
    body.AddRelativeTorque({500, 0, 0});
    host.Run(0.2f);
    // Local forward faces world x after the turn of 90. A force that lasted past its step would
    // have pushed the speed on beyond 1 during the 0.2 s.
    EXPECT_NEAR(body.velocity.x, 1, 1e-3f);
    // Local x now points along -z, and the spin is held at the maximum.
    EXPECT_NEAR(body.angularVelocity.z, -body.maxAngularSpeed, 0.5f);

    body.object().SetPosition({0, 9, 0});
    host.Run(0.1f);
    EXPECT_NEAR(body.object().position().y, 9, 1e-3f);

    body.SetKinematic(true);
    const Vec3 parked = body.object().position();
    body.AddForce({100, 0, 0});
    host.Run(0.2f);
    EXPECT_EQ(body.object().position(), parked);
}

TEST_F(PhysicsTest, AFastTriggerReportsThinThingsInOrderWhereItTouchesThem) {
    Solid(Layer::Structure, Sheet(), {0, 0, 31});
    Build([](Object& enemy) {
        enemy.layer = Layer::EnemyBody;
        enemy.SetPosition({0, 0, 30.3f});
        enemy.Add<HitAreas>(Vec3(0), 1);
        enemy.Add<Collider>(Shape::Sphere(0.1f));
    });
    RigidBody& rocket = Ball({}, true);
    rocket.useGravity = false;
    rocket.velocity = {0, 0, 300};
    host.Run(0.5f);

    const ContactLog& log = rocket.object().Require<ContactLog>();
    ASSERT_EQ(log.entered, (std::vector{Layer::EnemyBody, Layer::Structure}));
    // Contact is where the surfaces touch, not the centres: 30.3 - 0.1 - 0.05 = 30.15, and 31 -
    // 0.05 = 30.95. The rocket covers the 0.8 between them in under 3 ms.
    EXPECT_NEAR(log.places[0].z, 30.15f, 0.03f);
    EXPECT_NEAR(log.places[1].z, 30.95f, 0.06f);
}

TEST_F(PhysicsTest, AFastSolidBodyDoesNotTunnel) {
    Solid(Layer::Structure, Shape::Box({20, 20, 0.1f}), {0, 0, 10.3f});
    RigidBody& ball = Ball({}, false);
    ball.useGravity = false;
    ball.velocity = {0, 0, 80};
    host.Run(0.5f);
    // Unhindered, the ball would be at 40; at this speed the 0.1 of wall takes 1.25 ms to cross.
    EXPECT_LT(ball.object().position().z, 10.3f);
}

TEST_F(PhysicsTest, ABodyMayHideItselfFromItsOwnContact) {
    Solid(Layer::Structure, Sheet(), {0, 0, 3});
    // Only 0.2 behind the first, 2 ms at speed 100; hiding at the first contact must keep this one
    // from being reported.
    Solid(Layer::Structure, Sheet(), {0, 0, 3.2f});
    RigidBody& rocket = Ball({}, true);
    ContactLog& log = rocket.object().Require<ContactLog>();
    log.hideOnContact = true;
    rocket.velocity = {0, 0, 100};
    host.Run(0.5f);
    EXPECT_EQ(log.entered.size(), 1u);
}

}  // namespace
}  // namespace dusk
