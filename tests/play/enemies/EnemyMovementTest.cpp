/*
 * Follows enemies along their path to the defense point and checks walking, striking, pauses after
 * hits and how a crowd shares the space. The fixture starts the elimination day and holds its
 * waves, and the tests spawn the enemies they need. Most of them run the host until a condition
 * holds, with a limit in seconds, because arrival times depend on the path and the enemy. Later
 * checks in a test build on the state reached earlier, such as an enemy that has begun to strike.
 */
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "play/enemies/EnemyAnim.h"
#include "play/enemies/EnemyAttack.h"
#include "support/ArenaTest.h"

namespace dusk {
namespace {

class EnemyMovementTest : public ArenaTest {
protected:
    EnemyMovementTest() {
        Start(kEliminationDay);
        HoldTheWaves();
    }

    static bool IsStriking(const EnemyHealth& enemy) { return enemy.object().Require<EnemyAttack>().m_isAttacking; }
    static int PlayerHealthLeft() { return PlayerHealth::instance->m_currentHealth; }
};

TEST_F(EnemyMovementTest, ItWalksThroughEveryPointInOrderAndStrikesEveryThreeSeconds) {
    // Out and back again, so that no point lies on the way to another.
    WayPoints path = *FirstPath();
    path.m_wayPoints = {path.m_firstPoint, WayPoint(path.m_spawnPoint), path.m_firstPoint, WayPoint(path.m_spawnPoint)};
    EnemyHealth& enemy = Spawn(kClerk, std::make_shared<WayPoints>(path));
    // Arrival is judged on the enemy's own waypoints and not on the path handed to Spawn.
    WayPoints& own = enemy.object().Require<EnemyMovement>().m_wayPoints;
    host.Run(0.5f);

    const auto reaches = [&](WayPoint& point) {
        return host.RunUntil([&] { return point.Arrived(enemy.position()); }, 60);
    };
    ASSERT_TRUE(reaches(own.m_firstPoint));
    // Each search starts where the last one ended, so the points have to be reached in this order.
    for (WayPoint& point : own.m_wayPoints) ASSERT_TRUE(reaches(point));

    // Read before the first strike, so that the loss afterwards is exactly one blow.
    const int health = PlayerHealthLeft();
    ASSERT_TRUE(host.RunUntil([&] { return IsStriking(enemy); }, 60));
    const int blow = health - PlayerHealthLeft();
    EXPECT_EQ(blow, int(Phases::m_selectedPhase->m_healthRate * 10));
    host.Run(0.2f);
    EXPECT_TRUE(enemy.m_enemyAnim->m_animator->stateName().starts_with("Attack"));
    host.Run(6.5f);
    // 6.7 seconds after the first strike, the ones at 3 and 6 seconds have landed as well, which
    // makes three.
    EXPECT_EQ(health - PlayerHealthLeft(), 3 * blow);
}

TEST_F(EnemyMovementTest, AHitStopsItForAMomentAndOnePushedAwayComesBack) {
    EnemyHealth& enemy = Spawn(kClerk, FirstPath());
    host.Run(3);
    Shoot(enemy, *enemy.m_bodyCollider[0], 1, WeaponShooting::kSquadMember);
    host.Run(0.1f);
    const Vec3 stoppedAt = enemy.position();
    host.Run(0.55f);
    // The enemy has stood still from 0.1 to 0.65 seconds after the hit; 0.6 seconds later it must
    // be on its way again.
    EXPECT_LT(glm::distance(enemy.position(), stoppedAt), 0.001f);
    host.Run(0.6f);
    EXPECT_GT(glm::distance(enemy.position(), stoppedAt), 0.2f);

    // Hit just as it comes in range: the pause must not undo the standing of the strike.
    const Vec3 defensePoint = GamePlayManager::m_DefensePoint->position();
    ASSERT_TRUE(host.RunUntil([&] { return glm::distance(enemy.position(), defensePoint) < 2.2f; }, 60));
    Shoot(enemy, *enemy.m_bodyCollider[0], 1, WeaponShooting::kSquadMember);
    host.Run(1);
    ASSERT_TRUE(IsStriking(enemy));

    // The agent is off during the move and picks up its new place when it is switched on. The
    // enemy goes 4 units out from the defense point in its own direction, beyond the 2.2 at which
    // it was about to strike.
    enemy.m_nav->SetEnabled(false);
    enemy.object().SetPosition(defensePoint + Normalized(enemy.position() - defensePoint) * 4.0f);
    enemy.m_nav->SetEnabled(true);
    host.Run(0.3f);
    EXPECT_FALSE(IsStriking(enemy));
    EXPECT_TRUE(host.RunUntil([&] { return IsStriking(enemy); }, 6));
}

TEST_F(EnemyMovementTest, APlantedFootDoesNotSlide) {
    for (const char* name : {kClerk, "Strong_Slow_man_ZombieABv2_Parts", "Giant_ZombieABv1_Parts"}) {
        EnemyHealth& enemy = Spawn(name, FirstPath());
        const Object& foot = enemy.object().Descendant("footL");
        host.Run(2);
        std::vector<float> speeds;
        for (Vec3 before; speeds.size() < 400; host.Step()) {
            // The bones have to be posed for this frame before the foot's position is read.
            enemy.m_enemyAnim->m_animator->Pose();
            const Vec3 now = Horizontal(foot.position());
            // The exchange stores this frame's position and hands back the last one; distance over
            // frame time gives the foot's ground speed.
            speeds.push_back(glm::distance(now, std::exchange(before, now)) / HeadlessHost::kFrameTime);
        }
        // The ankle rolls over heel and toe; only while the foot lies flat is it still.
        std::ranges::sort(speeds);
        // Of 400 sorted samples, the one at index 60 has 15 percent below it: for at least that
        // share of the time the foot moves at under 0.18 of the walking speed.
        EXPECT_LT(speeds[60], 0.18f * enemy.m_nav->speed) << name;
        // Cleared away so that it does not stand in the path of the next one.
        enemy.Death();
    }
}

TEST_F(EnemyMovementTest, ACrowdPressesInWithoutStandingInsideItself) {
    for (int wave = 0; wave < 5; ++wave) {
        for (const auto& [type, names] : EnemyTemplateNames) {
            for (const std::string& name : names) {
                // They share one path and come half a second apart, which makes them crowd
                // together at the end.
                Spawn(name, FirstPath());
                host.Run(0.5f);
            }
        }
    }
    host.Run(50);

    EXPECT_GE(std::ranges::count_if(EnemyManager::m_enemys, [](auto& enemy) { return IsStriking(*enemy); }), 4);
    for (const Ref<EnemyHealth>& one : EnemyManager::m_enemys) {
        EXPECT_LT(glm::length(one->position()), 9) << one->object().name << " is stuck on the way";
        for (const Ref<EnemyHealth>& other : EnemyManager::m_enemys) {
            // Two agents that just touch are this far apart. Some overlap is allowed: with radii
            // of 0.5 each, the distance must stay above 0.7.
            const float room = one->m_nav->radius + other->m_nav->radius;
            if (one != other) {
                EXPECT_GT(glm::distance(one->position(), other->position()), 0.7f * room);
            }
        }
    }
}

}  // namespace
}  // namespace dusk
