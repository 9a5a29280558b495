/*
 * Shoots at standing enemies and checks damage, rewards, reactions, the health bar and what is
 * left after death. The fixture starts the elimination day and holds the waves, so the enemies met
 * here are those the tests place. Shots go through a chosen collider, head or trunk, and carry the
 * kind of shooter, on which criticals and combos depend. Several tests read the running tally of
 * the phase, and the timed ones advance the host between shots because reactions and banners last
 * for a while.
 */
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "play/enemies/EnemyAnim.h"
#include "support/ArenaTest.h"

namespace dusk {
namespace {

constexpr int kPlayer = WeaponShooting::kPlayer;
constexpr int kSquad = WeaponShooting::kSquadMember;

class EnemyHealthTest : public ArenaTest {
protected:
    EnemyHealthTest() {
        Start(kEliminationDay);
        HoldTheWaves();
    }

    // A chance of -1 rules criticals out and 100 forces them for the player's shots. The large
    // health lets a dummy outlive a whole table of shots.
    static EnemyHealth& Dummy(int criticalChance = -1) {
        EnemyHealth& enemy = Stand({0, 0, 6});
        enemy.currentHealth = kDummyHealth;
        enemy.m_criticalChance = criticalChance;
        return enemy;
    }
    static Collider& Head(EnemyHealth& enemy) { return *enemy.m_headCollider[0]; }
    static Collider& Trunk(EnemyHealth& enemy) { return *enemy.m_bodyCollider[0]; }
    static std::string_view StateOf(EnemyHealth& enemy) { return enemy.m_enemyAnim->m_animator->stateName(); }

    static constexpr int kDummyHealth = 100'000;
    // A reference, so each check sees the counters as they stand at that moment.
    const PlayPoints1& tally = GamePlayManager::phasePoints;
};

TEST_F(EnemyHealthTest, HeadShotsAndCriticalsMultiplyTheDamage) {
    struct Case {
        int amount;
        bool isHead;
        int soldierKind;
        int criticalChance;
        int expected;
    };
    // A head shot multiplies by 3.5 and drops the fraction: 41 gives 143. A critical triples, but
    // its result is held to 400 unless the shot alone was worth more: 40 to the head would be 420
    // and becomes 400, 200 becomes 400, and 500 stays 500. A squad member's shot makes no critical
    // even at a chance of 100.
    const Case cases[] = {
        {40, false, kPlayer, -1, 40},  {41, true, kPlayer, -1, 143},    {40, false, kPlayer, 100, 120},
        {40, true, kPlayer, 100, 400}, {200, false, kPlayer, 100, 400}, {500, false, kPlayer, 100, 500},
        {40, true, kSquad, 100, 140},
    };
    EnemyHealth& enemy = Dummy();
    for (const Case& shot : cases) {
        // Health is refilled before each shot, so the difference below belongs to that shot alone.
        enemy.currentHealth = kDummyHealth;
        enemy.m_criticalChance = shot.criticalChance;
        Shoot(enemy, shot.isHead ? Head(enemy) : Trunk(enemy), shot.amount, shot.soldierKind);
        EXPECT_EQ(kDummyHealth - enemy.currentHealth, shot.expected);
    }
}

TEST_F(EnemyHealthTest, HealthFollowsThePhaseFromTheFrameOfTheSpawn) {
    Phases::m_selectedPhase->m_healthRate = 0.999f;
    EnemyHealth& enemy = Stand({0, 0, 6});
    EXPECT_EQ(enemy.m_maxHealth, int(0.999f * float(enemy.m_startingHealth)));
    // The damage lands before any frame has run; the enemy's first frames must not fill its health
    // up again.
    enemy.TakeDamage(1);
    host.Run(0.1f);
    EXPECT_EQ(enemy.currentHealth, enemy.m_maxHealth - 1);
    EXPECT_EQ(StateOf(enemy), "Idle") << "plain damage starts no reaction";
}

TEST_F(EnemyHealthTest, OnlyThePlayersHeadShotsMakeACombo) {
    EnemyHealth& enemy = Dummy();
    for (int i = 0; i < 3; ++i) Shoot(enemy, Head(enemy), 1, kPlayer);
    Shoot(enemy, Head(enemy), 1, kSquad);
    Shoot(enemy, Trunk(enemy), 1, kSquad);
    // The count rests at -1, so three head shots in a row bring it to 2. The squad's shots, to
    // head or trunk, neither raise nor break it, though their head shots do count in the tally.
    EXPECT_EQ(tally.m_comboCount1, 2);
    EXPECT_EQ(tally.m_headshotCount, 4);
    EXPECT_EQ(tally.m_headShotCash, 8);
    // A trunk shot by the player ends the combo and puts the count back to -1.
    Shoot(enemy, Trunk(enemy), 1, kPlayer);
    EXPECT_EQ(tally.m_comboCount1, -1);

    GamePlayManager::m_preDoneLevel = 1;
    Shoot(enemy, Head(enemy), 1, kPlayer);
    EXPECT_EQ(tally.m_comboCount1, -1) << "a phase that was won before has no combos";
    EXPECT_EQ(tally.m_headShotCash, 8);
}

TEST_F(EnemyHealthTest, AShotTurnsTheEnemyAtMostFifteenDegreesTowardTheShooter) {
    EnemyHealth& enemy = Dummy();
    // The enemy faces 180. A shooter at 170 or 190 is within 15 degrees and is faced exactly; one
    // at 90 or 300 is not, so the turn stops at 165 or 195.
    for (const auto& [shooterYaw, expected] :
         {std::pair(170.f, 170.f), {190.f, 190.f}, {90.f, 165.f}, {300.f, 195.f}}) {
        enemy.object().SetLocalEuler({0, 180, 0});
        Shoot(enemy, Trunk(enemy), 1, kSquad, AroundAxis(kUp, shooterYaw) * kForward);
        EXPECT_NEAR(enemy.object().euler().y, expected, 0.1f);
    }
}

TEST_F(EnemyHealthTest, TheReactionShowsWhereTheShotLanded) {
    EnemyHealth& enemy = Dummy();
    // Otherwise each hit would turn the enemy and the sides would shift between shots.
    enemy.m_IsRotateByHit = false;
    const auto reaction = [&](Collider& area, Vec3 from) {
        // Gives the previous reaction time to finish, since a running one is not replaced, as the
        // end of this test shows.
        host.Run(1.2f);
        Shoot(enemy, area, 1, kSquad, from);
        host.Run(0.1f);
        return std::string(StateOf(enemy));
    };
    EXPECT_TRUE(reaction(Trunk(enemy), -kForward).starts_with("HitFront"));
    EXPECT_EQ(reaction(Trunk(enemy), enemy.object().right()), "HitRight");
    EXPECT_EQ(reaction(Trunk(enemy), -enemy.object().right()), "HitLeft");
    EXPECT_EQ(reaction(Head(enemy), enemy.object().right()), "HitHead");
    Shoot(enemy, Trunk(enemy), 1, kSquad);
    host.Run(0.1f);
    EXPECT_EQ(StateOf(enemy), "HitHead") << "one reaction at a time";
}

TEST_F(EnemyHealthTest, TheBarAndItsBannersShowBrieflyAboveTheHead) {
    // The forced critical and the head shot each bring up a banner over the bar.
    EnemyHealth& enemy = Dummy(100);
    host.Step();
    const Object& bar = GamePlayManager::m_canvasEnemy->object().Child("HealthUI");
    const Object& slider = bar.GetInChildren<Slider>()->object();
    EXPECT_FALSE(slider.activeInHierarchy());

    Shoot(enemy, Head(enemy), 1, kPlayer);
    host.Run(0.4f);
    EXPECT_TRUE(Shows("+2"));
    enemy.TakeDamage(1);
    host.Run(0.4f);
    EXPECT_TRUE(slider.activeInHierarchy());
    // 360 is half the height of a 720 pixel screen.
    EXPECT_GT(bar.Require<Widget>().ScreenPosition().y, 360);
    host.Run(0.3f);
    // The bar was still up 0.4 seconds after the second hit and is gone after 0.7.
    EXPECT_FALSE(slider.activeInHierarchy());
    EXPECT_EQ(bar.children().size(), 1u) << "both banners have gone back to their pools";
}

TEST_F(EnemyHealthTest, TheDeadCountOnceCatchShotsForASecondAndAreGoneAfterSeven) {
    // The reference turns empty once the enemy is destroyed, which is how the end of the test sees
    // that it is gone.
    const Ref<EnemyHealth> enemy = Stand({0, 0, 6});
    Shoot(*enemy, Head(*enemy), 9999, kPlayer);
    host.Run(0.8f);
    // The body still has its colliders at 0.8 seconds, but neither this shot nor the direct call
    // to Death may count a second kill or head shot.
    Shoot(*enemy, Head(*enemy), 9999, kPlayer);
    enemy->Death();
    EXPECT_TRUE(StateOf(*enemy).starts_with("Death"));
    EXPECT_TRUE(EnemyManager::m_enemys.empty());
    EXPECT_EQ(tally.m_KillsCount, 1);
    EXPECT_EQ(tally.m_headshotCount, 1);
    EXPECT_EQ(tally.m_killsCash, 2 * enemy->m_scoreValue);

    host.Run(0.3f);
    const LayerMask areas = MaskOf({Layer::EnemyHead, Layer::EnemyBody, Layer::EnemyBlast});
    // By now 1.1 seconds have passed since death, and head, body and blast areas must no longer be
    // found.
    EXPECT_TRUE(Physics::OverlapSphere(enemy->position(), 5, areas).empty());
    host.Run(6);
    EXPECT_FALSE(enemy);
    EXPECT_FALSE(GamePlayManager::m_canvasEnemy->object().Find("HealthUI"));
}

}  // namespace
}  // namespace dusk
