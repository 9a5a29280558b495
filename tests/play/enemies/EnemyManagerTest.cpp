/*
 * Checks when and where enemies appear: the rhythm of their spawning, the warning ahead of a wave,
 * the limit on how many live at once, and how a phase ends. Most tests first cut the day down to
 * one wave with one spawn point and then start it, so the changes have to be made before Start.
 * They follow the spawning through the manager's list of living enemies. The rhythm is tested
 * alone, without an arena.
 */
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "play/enemies/EnemyAnim.h"
#include "play/enemies/SpawnRhythm.h"
#include "support/ArenaTest.h"

namespace dusk {
namespace {

class EnemyManagerTest : public ArenaTest {
protected:
    // Makes the first day one wave from one spawn point.
    static EnemyWave& OnlyWave(const std::string& name, int count) {
        std::vector<EnemyWave>& waves = FirstWeek(kEliminationDay).m_enemyWaves;
        waves.resize(1);
        waves[0].m_startDelay = 0;
        waves[0].m_isWarning = false;
        // Taken before the clear below, which destroys the point that holds this pointer.
        const SceneInfo::GroupPtr paths = waves[0].m_pointInfos.at(0).m_ePointGroup;
        waves[0].m_pointInfos.clear();
        waves[0].AddPointInfo(paths, 0, 0.5f, 1);
        auto& point = waves[0].m_pointInfos[0];
        // The number is needed twice, for the small type as a whole and for the named template
        // inside the group.
        point.enemyTypes1().m_small.m_count = count;
        point.m_enemyGroup.Add(name, "small", count);
        return waves[0];
    }

    static size_t Alive() { return EnemyManager::m_enemys.size(); }
};

TEST(SpawnRhythmTest, WaitsAreSteadyWithAtMostOneBurst) {
    // A total of 5 allows no burst, 6 allows 3 short waits and 20 allows 10: from 6 on, up to half
    // the total.
    for (const auto& [total, mostShortWaits] : {std::pair(5, 0), {6, 3}, {20, 10}}) {
        int longestBurst = 0;
        for (int trial = 0; trial < 200; ++trial) {
            SpawnRhythm rhythm(total, 3);
            int shortWaits = 0;
            for (int turn = 1; turn < total; ++turn) {
                const float wait = rhythm.NextWait();
                shortWaits += wait <= 1.7f;
                // A wait is either short, 0.91 to 1.7 seconds, or within 0.271 of the steady 3.
                EXPECT_TRUE((wait >= 0.91f && wait <= 1.7f) || std::abs(wait - 3) <= 0.271f) << wait;
            }
            longestBurst = std::max(longestBurst, shortWaits);
        }
        // Bursts vary from trial to trial, so the longest of 200 is compared: it must reach the
        // limit and never pass it.
        EXPECT_EQ(longestBurst, mostShortWaits);
    }
}

TEST_F(EnemyManagerTest, TheWarningLeadsItsWaveByThreeSecondsAndPathsAreTakenInTurn) {
    EnemyWave& wave = OnlyWave(kClerk, 3);
    wave.m_startDelay = 10;
    wave.m_isWarning = true;
    const auto first = wave.m_pointInfos[0].m_ePointGroup->wayPoints.at(0);
    // A copy with the same points but its own address, so comparing pointers tells which path an
    // enemy was given.
    const auto second = std::make_shared<const WayPoints>(*first);
    wave.m_pointInfos[0].m_ePointGroup = std::make_shared<SceneInfo::EnemyPointGroup>(std::vector{first, second});

    Start(kEliminationDay);
    // The wave is due at 10 seconds and its warning at 7. The checks fall at 7.6, 8.4 and 10.7
    // seconds after the start.
    host.Run(7.6f);
    EXPECT_FALSE(Shows("Warning!!"));
    host.Run(0.8f);
    EXPECT_TRUE(Shows("Warning!!"));
    host.Run(2.3f);
    EXPECT_EQ(Alive(), 0u);
    ASSERT_TRUE(host.RunUntil([] { return Alive() == 3; }, 4));
    const auto pathOf = [](int n) {
        return EnemyManager::m_enemys[n]->object().Require<EnemyMovement>().m_wayPointsPrefab;
    };
    // With two paths and three enemies, the third goes back to the first path.
    EXPECT_EQ((std::vector{pathOf(0), pathOf(1), pathOf(2)}), (std::vector{first, second, first}));
}

TEST_F(EnemyManagerTest, SpawningWaitsAtFiftyOneAndNeverResumesAfterTheEnd) {
    OnlyWave(kClerk, 60);
    Start(kEliminationDay);
    MakeUnkillable();
    host.Run(90);
    // Sixty are due, but spawning pauses at 51; the death below frees a place that is filled
    // within 1.1 seconds.
    EXPECT_EQ(Alive(), 51u);
    EnemyManager::m_enemys[0]->Death();
    host.Run(1.1f);
    EXPECT_EQ(Alive(), 51u);

    host.Run(2);
    GamePlayManager::instance->EndPhase(PlayOutcome::failed, false);
    EnemyManager::m_enemys[0]->Death();
    AwaitResult();
    // The phase had already ended when this enemy died, so its place stays empty and the survivors
    // are frozen.
    EXPECT_EQ(Alive(), 50u);
    for (const Ref<EnemyHealth>& enemy : EnemyManager::m_enemys) {
        EXPECT_FALSE(enemy->m_nav->enabled());
        EXPECT_EQ(enemy->m_enemyAnim->m_animator->speed, 0);
    }
}

TEST_F(EnemyManagerTest, APhaseCanBeWonThoughATemplateIsMissing) {
    // No template has this name, so nothing can be spawned or killed, and the phase must still
    // come to its end.
    OnlyWave("Nobody", 2);
    Start(kEliminationDay);
    AwaitResult(15);
    EXPECT_EQ(GamePlayManager::m_completedLevel, 1);
}

TEST_F(EnemyManagerTest, AStopFromAnEarlierWaveDoesNotStallTheNext) {
    Do("start city 1\nwait 0.2");
    EnemyManager::instance->StopRoutines();
    // Leaves the manager stopped, as an earlier wave would; starting the next one has to clear
    // this.
    EnemyManager::instance->isStop = true;
    Win();
    ASSERT_TRUE(host.RunUntil([] { return Alive() > 0; }, 20));

    const int score = GamePlayManager::totalPoints.m_endlessScore1;
    EnemyHealth& enemy = *EnemyManager::m_enemys[0];
    enemy.Death();
    EXPECT_EQ(GamePlayManager::totalPoints.m_endlessScore1 - score, 2 * enemy.m_scoreValue);
}

}  // namespace
}  // namespace dusk
