/*
 * Puts single squad members on a post high above the map and checks how they choose targets, hold
 * their guns and turn. Deploy builds the post, the soldier and its weapon, while StandAt places
 * enemies by angle and distance from the same post. A test then either asks the soldier's AI for a
 * choice directly or lets the play run and watches what happens. Tests that deploy more than once
 * destroy the post and run a step before the next soldier arrives.
 */
#include "play/squad/SoldierAI.h"
#include "play/squad/SoldierManager.h"
#include "play/squad/SoldierPoint.h"
#include "play/weapons/GenericShooter.h"
#include "support/ArenaTest.h"

namespace dusk {
namespace {

// High above the map, where nothing is in the way but what the test builds.
const Vec3 kPost{0, 200, 0};

class SquadTest : public ArenaTest {
protected:
    SquadTest() {
        Start(kEliminationDay);
        HoldTheWaves();
    }

    // The soldier is created as a child of the post, so destroying its parent removes both.
    SoldierManager& Deploy(const std::string& key, const std::string& weapon, float facing = 0) {
        Object& point = Object::Create("Post");
        point.SetPosition(kPost);
        point.SetRotation(AroundAxis(kUp, facing));
        auto& post = point.Add<SoldierPoint>();
        post.Init();
        // The list is kept in the fixture because the soldier is set up with a member that lives
        // in it. The next Deploy replaces it, so the earlier soldier should be gone by then.
        squad = ItemManager::GetExtraOwnedSoldiers({key}, {weapon});
        OwnedSoldiers::Item& member = *squad->list.begin()->second;
        auto& soldier = member.gObject()->Instantiate(&point).Require<SoldierManager>();
        soldier.Init(member, post);
        return soldier;
    }

    static EnemyHealth& StandAt(float yaw, float distance) {
        return Stand(kPost + AroundAxis(kUp, yaw) * kForward * distance);
    }

    std::shared_ptr<OwnedSoldiers> squad;
};

TEST_F(SquadTest, TargetsGoBySectorSightRangeAndMentality) {
    SoldierManager& soldier = Deploy("Rebel1", "arms@QK");
    // With its own routines stopped, the soldier's target changes only when choice asks for one.
    soldier.StopRoutines();
    host.Run(0.5f);
    const auto choice = [&](int mentality) {
        soldier.sInfo->m_mentality = mentality;
        soldier.m_soldierAI->SetShootZombie();
        return soldier.m_soldierAI->m_selectedEh.get();
    };
    // One unit beyond the weapon's range, straight ahead, is too far to be chosen.
    StandAt(0, soldier.m_shooting->m_wInfo->m_range + 1);
    EXPECT_EQ(choice(100), nullptr);
    EnemyHealth& behind = StandAt(100, 3);
    // An enemy outside the soldier's sector is still taken when there is no better one. Once
    // others stand inside, it is passed over, though at 3 it is the nearest.
    EXPECT_EQ(choice(100), &behind);

    EnemyHealth& far = StandAt(-80, 20);
    EnemyHealth& near = StandAt(0, 10);
    // Among enemies in the sector, a mentality of 100 picks the nearer, at 10, and 0 the farther,
    // at 20.
    EXPECT_EQ(choice(100), &near);
    EXPECT_EQ(choice(0), &far);

    const auto screen = [](float height) {
        Object& wall = Object::Create("Wall");
        wall.layer = Layer::Structure;
        wall.Add<Collider>(Shape::Box({3, 2, 0.2f}, kPost + Vec3(0, height, 9)));
    };
    screen(2);
    EXPECT_EQ(choice(100), &near) << "its feet still show";
    // The first wall still stands, covering heights 1 to 3 above the post. This one adds -1 to 1,
    // so the near enemy is hidden from the feet up.
    screen(0);
    EXPECT_EQ(choice(100), &far);
}

TEST_F(SquadTest, EveryGunSitsInTheHandPointsAheadAndKills) {
    size_t turn = 0;
    for (const auto& [weapon, definition] : ItemManager::sellWeapons()) {
        const auto& members = ItemManager::sellSoldiers();
        // Takes the soldiers in turn and starts over when they run out, so the guns are spread
        // over the different bodies.
        const std::string key = members.ValueAt(turn++ % members.size())->soldierKey();
        SCOPED_TRACE(key + " with " + weapon);
        SoldierManager& soldier = Deploy(key, weapon);
        host.Run(1);
        const Object& muzzle = soldier.m_shooting->gunEnd();
        const Object& grip = *soldier.m_shooting->genericShooter->m_equipPoint;
        EXPECT_LT(glm::distance(grip.position(), soldier.sInfo->m_equipPoint->position()), 0.01f);
        EXPECT_LT(AngleBetween(muzzle.forward(), kForward), 2);
        EXPECT_NEAR(muzzle.position().y - kPost.y, 1.35f, 0.4f);

        EnemyHealth& enemy = StandAt(-50, 7);
        EXPECT_TRUE(host.RunUntil([&] { return enemy.m_isDead; }, 40));
        soldier.object().parent()->Destroy();
        enemy.object().Destroy();
        host.Step();
    }
}

// The gun's yaw passes through 0 on the first post and through 180 on the second, where yaws change sign: neither
// may spin the legs round.
TEST_F(SquadTest, TheSpineTakesSmallTurnsAndTheLegsFollowLargeOnes) {
    for (const float facing : {0.f, 178.f}) {
        SCOPED_TRACE(facing);
        SoldierManager& soldier = Deploy("Soldier1_1", "arms@QK", facing);
        host.Run(1);
        // The spine takes up to 30 degrees and the legs the rest: at -70 they turn -40, at 60 they
        // turn 30, and at 25 they stay.
        for (const auto& [aim, legs] : {std::pair(-20.f, 0.f), {25.f, 0.f}, {-70.f, -40.f}, {60.f, 30.f}}) {
            const Vec3 direction = AroundAxis(kUp, facing + aim) * kForward;
            // The target lies far out along the line from the muzzle, so that the muzzle's own
            // movement in the turn hardly changes the angle.
            soldier.RotateGun(soldier.m_shooting->gunEnd().position() + direction * 100.0f);
            host.Run(2);
            EXPECT_LT(AngleBetween(soldier.m_shooting->gunEnd().forward(), direction), 1);
            // The wrap matters for the second post: legs at 178 + 30 have a yaw of -152, and -152
            // - 178 is -330, which wraps to 30.
            EXPECT_NEAR(WrapSigned(YawOf(soldier.object().forward()) - facing), legs, 1);
        }
        soldier.object().parent()->Destroy();
        host.Step();
    }
}

}  // namespace
}  // namespace dusk
