/*
 * Lets agents walk over a navigation mesh built from boxes and watches where they go. The fixture
 * puts the surface in place before a test adds its walkers, which then move as the host runs.
 * Expected places and times follow from the sizes in Yard and the walking speed of 2.
 */
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/TriangleMesh.h"
#include "support/EngineTest.h"

namespace dusk {
namespace {

// A yard with a wall across most of its middle, a narrow gate in that at x = -5.9, and an island beside it.
std::shared_ptr<NavMesh> Yard() {
    TriangleMesh geometry;
    geometry.AddBox({0, -0.5f, 0}, {30, 1, 30});
    geometry.AddBox({0, 1.5f, 0}, {10, 3, 1});
    // Spans x from -15 to -6.8, and the other wall starts at -5, which leaves a gate 1.8 wide. The
    // far side, from 5 to 15, is open.
    geometry.AddBox({-10.9f, 1.5f, 0}, {8.2f, 3, 1});
    geometry.AddBox({25, -0.5f, 0}, {8, 1, 8});
    return std::make_shared<NavMesh>(geometry);
}

class NavigationTest : public EngineTest {
protected:
    static NavAgent& Walker(Vec3 position, Vec3 destination) {
        Object& walker = Object::Create("Walker");
        walker.SetPosition(position);
        NavAgent& agent = walker.Add<NavAgent>();
        agent.speed = 2;
        agent.SetDestination(destination);
        return agent;
    }

    const NavMesh& mesh = Object::Create("Ground").Add<NavSurface>(Yard()).mesh();
};

TEST_F(NavigationTest, PathsGoRoundWallsAndNotOverGaps) {
    // A straight line would have two points; going round the wall adds at least two corners.
    EXPECT_GE(mesh.FindPath({0, 0, -5}, {0, 0, 5}).size(), 4u);
    EXPECT_TRUE(mesh.Reaches({0, 0, -5}, {0, 0, 5}));
    EXPECT_FALSE(mesh.Reaches({0, 0, -5}, {0, 0, 0})) << "inside the wall";
    EXPECT_FALSE(mesh.Reaches({0, 0, -5}, {25, 0, 0})) << "the island";
    EXPECT_FALSE(mesh.Nearest({0, 0, 40}));
    EXPECT_ANY_THROW(NavMesh{TriangleMesh{}});
}

TEST_F(NavigationTest, AnAgentWalksRoundTheWallAtItsSpeedFacingItsWay) {
    NavAgent& agent = Walker({1, 0, -5}, {0, 0, 5});
    Object& walker = agent.object();
    host.Run(1);
    EXPECT_NEAR(glm::length(agent.velocity()), 2, 0.15f);
    EXPECT_LT(AngleBetween(walker.forward(), agent.velocity()), 10);

    Vec3 before = walker.position();
    ASSERT_TRUE(host.RunUntil([&] {
        const Vec3 now = walker.position();
        // The wall reaches 5 by 0.5 from its middle; the walker's centre has to keep 0.2 more.
        EXPECT_FALSE(std::abs(now.x) < 5.2f && std::abs(now.z) < 0.7f);
        EXPECT_NEAR(now.y, 0, 0.03f);
        // The exchange hands back the last position and stores the new one, so this limits each
        // frame's step to a tenth above walking speed and rules out jumps.
        EXPECT_LT(glm::distance(now, std::exchange(before, now)), 2.2f * HeadlessHost::kFrameTime);
        return agent.hasArrived();
    }));
    EXPECT_LT(glm::distance(walker.position(), Vec3(0, 0, 5)), 0.4f);
}

TEST_F(NavigationTest, AnUnreachableDestinationEndsAtTheNearestEdge) {
    NavAgent& agent = Walker({10, 0, 0}, {25, 0, 0});
    ASSERT_TRUE(host.RunUntil([&] { return agent.hasArrived(); }));
    EXPECT_NEAR(agent.object().position().x, 14.3f, 0.5f);
}

TEST_F(NavigationTest, ACrowdKeepsApartAndDoesNotShoveOneWhoStands) {
    const Vec3 goal(0, 0, -4);
    NavAgent& standing = Walker(goal, goal);
    standing.speed = 0;
    std::vector<NavAgent*> crowd{&standing};
    // Three rows of twenty, one unit apart, all bound for the spot that is taken.
    for (int i = 0; i < 60; ++i) crowd.push_back(&Walker({i % 20 - 10, 0, i / 20 - 13}, goal));
    host.Run(12);

    EXPECT_LT(glm::distance(standing.object().position(), goal), 0.05f);
    for (const NavAgent* one : crowd) {
        for (const NavAgent* other : crowd) {
            if (one == other) continue;
            EXPECT_GT(glm::distance(one->object().position(), other->object().position()), 0.55f);
        }
    }
}

TEST_F(NavigationTest, TwoStreamsOfWideWalkersNeverJamAGate) {
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 16; ++i) {
        // Both rows head for the opposite side, and at a width of 1.3 each, two walkers cannot
        // pass each other in the gate.
        const Vec3 start(i / 2 * 1.4f - 13, 0, i % 2 ? 4 : -4);
        crowd.push_back(&Walker(start, {start.x, 0, -3 * start.z}));
        crowd.back()->radius = 0.65f;
    }
    EXPECT_TRUE(host.RunUntil([&] { return std::ranges::all_of(crowd, &NavAgent::hasArrived); }, 60));
}

TEST_F(NavigationTest, AnAgentThatIsSwitchedOffStaysAndMayBePlacedAnew) {
    NavAgent& agent = Walker({-10, 0, -10}, {10, 0, -10});
    host.Run(1);
    agent.SetEnabled(false);
    agent.object().SetPosition({10, 0, -6});
    host.Run(1);
    EXPECT_EQ(agent.object().position(), Vec3(10, 0, -6));
    agent.SetEnabled(true);
    // The 4 units from its new place take 2 s at speed 2; from the old one it would need about 9.
    EXPECT_TRUE(host.RunUntil([&] { return agent.hasArrived(); }, 4));
}

}  // namespace
}  // namespace dusk
