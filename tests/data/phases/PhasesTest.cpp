#include "../DataTest.h"
#include "data/phases/DonePhaseInfos.h"
#include "platform/core/Random.h"

namespace dusk {
namespace {

using Kind = Phases::PhaseKindEnum1;
using testing::ElementsAre;

class Campaign : public DataTest {
protected:
    Campaign() { Start(); }

    // One character for each phase: '>' next to play, 'o' open, '#' locked.
    static std::string Locks(const std::string& weekKey) {
        std::string marks;
        for (const auto& [key, phase] : Phases::cates1.At(weekKey)->m_phases) {
            marks += phase->m_locked == "true" ? '#' : phase->m_isNextPlay ? '>' : 'o';
        }
        return marks;
    }

    static std::vector<PhasePtr> AllPhases() {
        std::vector<PhasePtr> phases;
        for (const auto& [weekKey, week] : Phases::cates1) {
            for (const auto& [key, phase] : week->m_phases) phases.push_back(phase);
        }
        return phases;
    }
};

// The phase can be played to its end, and its spawn points hold the enemies of its mix.
void CheckSound(PhaseInfo& phase) {
    ASSERT_GT(phase.enemyCount(), 0);
    ASSERT_TRUE(phase.m_healthRate > 0 && std::isfinite(phase.m_healthRate) && phase.m_basicSpeedRate > 0);

    int spawned = 0;
    for (EnemyWave& wave : phase.m_enemyWaves) {
        ASSERT_FALSE(wave.m_pointInfos.empty());
        ASSERT_EQ(wave.m_isWarning, &wave == &phase.m_enemyWaves.back());
        for (auto& point : wave.m_pointInfos) {
            auto& group = point.m_enemyGroup;
            ASSERT_GT(group.m_spawnTime, 0);
            ASSERT_FALSE(point.m_ePointGroup->isExcludeDog() && point.enemyTypes1().m_dog.m_count > 0);
            while (!group.m_isCompleted) spawned += group.RandomSpawnEnemyName().has_value();
        }
    }
    ASSERT_EQ(spawned, phase.enemyCount());

    EnemyTypes1 placed = phase.DiployedEnemyTypes1();
    ASSERT_LE(placed.m_dog.m_count, phase.enemyTypes1.m_dog.m_count);
    placed.m_dog = phase.enemyTypes1.m_dog;
    ASSERT_EQ(placed.ToStringItems(), phase.enemyTypes1.ToStringItems());
    ASSERT_LT(std::abs(phase.enemyTypes1.remainPower()), 11) << "less than one giant's power is left over";
}

TEST_F(Campaign, EveryPhaseAndWaveIsSoundOverManySeeds) {
    for (int seed = 1; seed <= 12; ++seed) {
        Random::Seed(seed);
        Start();
        ASSERT_EQ(AllPhases().size(), 138u);
        for (const PhasePtr& phase : AllPhases()) {
            ASSERT_NO_FATAL_FAILURE(CheckSound(*phase)) << phase->m_key << ", seed " << seed;
        }
        for (int wave = 1; wave <= 500; ++wave) {
            for (const Kind kind : {Kind::endless_city1, Kind::endless_airport1}) {
                ASSERT_NO_FATAL_FAILURE(CheckSound(*Phases::GetPhaseseEndless(kind, wave)))
                    << "wave " << wave << ", seed " << seed;
            }
        }
    }
}

TEST_F(Campaign, LevelsRatesAndRewardsAreExact) {
    const struct {
        const char* key;
        const char* scene;
        int level, waveLevel, sizeType, cash, gold;
        float speed, health;
    } cases[] = {
        {"Cate1_d_1", "ApocalypticCity1_e_sunset", 1, 2, -2, 1100, 1, 1, 0.625f},
        {"Cate1_s_Bonus3", "ApocalypticCity1_b_sunset", 5, 35, -1, 6700, 9, 1, 1.8f},
        {"Cate1_d_3", "Hospital1_a", 3, 2, -1, 1500, 1, 1.3f, 0.673077f},
        {"Cate1_s_Boss1", "Warehouse1_a_day", 6, 5, -1, 4200, 3, 1, 1.25f},
        {"Cate2_d_5", "ApocalypticCity1_b_day", 7, 9, -2, 2400, 1, 1, 1.375f},
        {"Cate7_d_1", "ApocalypticCity1_e_day", 38, 25, 1, 9400, 7, 1, 5.25f},
        {"Cate13_s_Boss2", "ApocalypticCity1_e_sunset", 116, 74, 0, 56100, 44, 1, 24},
        {"Cate15_s_Boss2", "ApocalypticCity1_b_sunset", 147, 100, 0, 65200, 52, 1.2f, 30.2f},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.key);
        const PhaseInfo& phase = *Phases::FindPhase(expected.key);
        EXPECT_EQ(phase.m_sceneName, expected.scene);
        EXPECT_EQ(std::tie(phase.m_level, phase.m_waveLevel, phase.m_sizeType1, phase.m_rewardCash, phase.m_rewardGold),
                  std::tie(expected.level, expected.waveLevel, expected.sizeType, expected.cash, expected.gold));
        EXPECT_FLOAT_EQ(phase.m_basicSpeedRate, expected.speed);
        EXPECT_FLOAT_EQ(phase.m_healthRate, expected.health);
    }

    // The totals hold every other row to its reward.
    int cash = 0;
    int gold = 0;
    for (const PhasePtr& phase : AllPhases()) {
        cash += phase->m_rewardCash;
        gold += phase->m_rewardGold;
    }
    EXPECT_EQ(cash, 2669000);
    EXPECT_EQ(gold, 2080);
}

TEST_F(Campaign, RowsFixTheirWavesMixesAndLoans) {
    const PhaseInfo& twoThirds = *Phases::FindPhase("Cate2_d_1");
    const auto hasPoints = [](int count) { return testing::Field(&EnemyWave::m_pointInfos, testing::SizeIs(count)); };
    EXPECT_THAT(twoThirds.m_enemyWaves, ElementsAre(hasPoints(8), hasPoints(8), hasPoints(11)));
    EXPECT_EQ(twoThirds.m_enemyWaves[0].m_startDelay, 0);
    EXPECT_EQ(twoThirds.m_enemyWaves[1].m_startDelay, 10);
    EXPECT_EQ(Phases::FindPhase("Cate1_d_2")->m_enemyWaves[1].m_startDelay, 3);

    EXPECT_EQ(Phases::FindPhase("Cate1_s_Boss1")->enemyTypes1.ToStringItems(),
              "small:0, big:0, giant:0, fast:25, dog:0");
    EXPECT_EQ(Phases::FindPhase("Cate4_s_Boss1")->enemyTypes1.ToStringItems(),
              "small:15, big:6, giant:2, fast:10, dog:10");
    EXPECT_EQ(Phases::FindPhase("Cate3_d_5")->enemyTypes1.ToStringExcludes(), "[Giant]");

    const PhaseInfo& bonus = *Phases::FindPhase("Cate1_s_Bonus3");
    EXPECT_TRUE(bonus.isBonus() && bonus.m_isTutorial);
    EXPECT_EQ(bonus.m_bonusEquipedWeapons->GetItem(1)->m_oWeapon->modelKey, "arms@slugger");
    EXPECT_EQ(bonus.m_bonusOwnedSoldiers->list.size(), 4u);
}

TEST_F(Campaign, WinsOpenPhasesAndWeeksAcrossARestart) {
    EXPECT_EQ(Locks("Cate1"), ">o##########");
    Finish("Cate1_d_2", 0);
    EXPECT_EQ(Locks("Cate1"), ">o##########");
    Finish("Cate1_d_2", 1);
    EXPECT_EQ(Locks("Cate1"), "oo>o########");
    Finish("Cate1_s_Boss1", 1);
    EXPECT_EQ(Locks("Cate2"), "#########");
    Finish("Cate1_s_Boss2", 1);
    Finish("Cate3_s_Boss2", 1);

    Start();
    EXPECT_EQ(Locks("Cate1"), "ooooooooooo>");
    EXPECT_EQ(Locks("Cate2"), ">o#######");
    EXPECT_EQ(Locks("Cate4"), "#########");
    EXPECT_FLOAT_EQ(Phases::cates1.At("Cate1")->progress(), 0.25f);
}

TEST_F(Campaign, OnlyABetterResultOrAFirstWinReplacesTheBest) {
    const struct {
        int level, score, bestLevel, bestScore;
    } plays[] = {{-1, 500, -1, 500}, {0, 400, -1, 500}, {0, 900, 0, 900}, {1, 100, 1, 100},
                 {0, 999, 1, 100},   {1, 99, 1, 100},   {1, 101, 1, 101}};
    for (const auto& play : plays) {
        Finish("Cate1_d_1", play.level, play.score);
        Start();
        const DonePhaseInfo best = Phases::FindPhase("Cate1_d_1")->m_bestDoneInfo.value();
        EXPECT_EQ(std::tie(best.completedLevel, best.earnedScore), std::tie(play.bestLevel, play.bestScore));
    }
}

TEST_F(Campaign, TheSelectionMovesOnAfterTheLastPhaseOfACompleteWeek) {
    for (const auto& [weekKey, nextKey] : {std::pair{"Cate2", "Cate3"}, {"Cate15", "Cate15"}}) {
        const CatePtr week = Phases::selectedCate1 = Phases::cates1.At(weekKey);
        Phases::m_selectedPhase = week->m_phases.ValueAt(8);
        EXPECT_FALSE(Phases::CheckNextCate1());
        for (const auto& [key, phase] : week->m_phases) Finish(key, 1);
        Phases::m_selectedPhase = week->m_phases.ValueAt(7);
        EXPECT_FALSE(Phases::CheckNextCate1());
        Phases::m_selectedPhase = week->m_phases.ValueAt(8);
        EXPECT_TRUE(Phases::CheckNextCate1());
        EXPECT_EQ(Phases::selectedCate1->key, nextKey);
    }
}

TEST_F(Campaign, EndlessWavesFollowTheirTables) {
    const struct {
        Kind kind;
        int wave, level;
        const char* waveWay;
        PointType points;
        std::vector<int> groups;
    } cases[] = {
        {Kind::endless_city1, 1, 2, "3:3", PointType::shorts, {2}},
        {Kind::endless_city1, 5, 10, "3:3", PointType::basics, {4, 5, 0, 1}},
        {Kind::endless_city1, 21, 42, "3:3", PointType::full, {0, 1, 2, 3, 4, 5}},
        {Kind::endless_city1, 23, 43, "3:3:3", PointType::longs, {}},
        {Kind::endless_airport1, 1, 5, "3:3", PointType::shorts, {2, 3}},
        {Kind::endless_airport1, 8, 19, "3:3", PointType::basics, {0, 1}},
        {Kind::endless_airport1, 19, 41, "3:3", PointType::full, {3, 4, 5, 6, 7, 8, 9, 10}},
        {Kind::endless_airport1, 21, 36, "3:3", PointType::shorts, {0, 1, 2, 3}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.wave);
        const PhasePtr phase = Phases::GetPhaseseEndless(expected.kind, expected.wave);
        EXPECT_EQ(
            std::tie(phase->m_level, phase->m_waveWay1, phase->m_pointType1, phase->selectedSpawnPointGroupIndexs),
            std::tie(expected.level, expected.waveWay, expected.points, expected.groups));
        EXPECT_EQ(phase->m_rewardCash + phase->m_rewardGold, 0);
    }
    EXPECT_THROW(Phases::GetPhaseseEndless(Kind::endless_city1, 0), std::invalid_argument);
}

TEST_F(Campaign, APhaseOnAnUnknownMapIsAClearError) {
    CateItem1 category("Test", "", 1, true);
    const PhasePtr phase = Phases::AddPhase(category, " Moon1_a_night ", "", 0, "", -2, PointType::full);
    EXPECT_THAT([&] { Phases::SetPhaseInfo(*phase, Kind::basic1); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Moon1_a_night")));
}

// Each type but the last listed takes its share of the power in whole enemies; the last takes what is left.
TEST(EnemyMix, RatiosBecomeCountsByPower) {
    const struct {
        bool isGiantExcluded, isDogExcluded;
        const char* counts;
    } cases[] = {
        {false, false, "small:31, big:10, giant:0, fast:11, dog:10"},
        {true, false, "small:23, big:12, giant:0, fast:11, dog:10"},
        {true, true, "small:33, big:12, giant:0, fast:11, dog:0"},
    };
    for (const auto& expected : cases) {
        EnemyTypes1 mix;
        mix.m_giant.m_isExclude = expected.isGiantExcluded;
        mix.m_dog.m_isExclude = expected.isDogExcluded;
        mix.SetRatio(0.5f, 0.4f, 0.1f, 0.2f, 0.1f, 0);
        EXPECT_FLOAT_EQ(mix.m_small.m_ratio, 0.2f);
        mix.SetEnemysByRatio(100);
        EXPECT_EQ(mix.ToStringItems(), expected.counts);
    }
}

TEST(EnemyDealing, DogsGoRoundFromTheLastTargetAndAreDroppedWhereNoneIsAllowed) {
    EnemyTypes1 source;
    source.SetCounts(0, 0, 0, 0, 3, 0);
    EnemyTypes1 first, closed, last;
    closed.m_dog.m_isExclude = true;
    Phases::DiployEnemyTypes(source, {&first, &closed, &last}, 0, 0);
    Phases::DiployEnemyTypes(source, {&closed}, 0, 0);
    EXPECT_EQ(std::tie(first.m_dog.m_count, closed.m_dog.m_count, last.m_dog.m_count), std::tuple(1, 0, 2));
}

TEST(EnemyDealing, GiantsSpawnFirstAndAGroupStartsOver) {
    EnemyWave::SpawnPointInfo::EnemyGroup group;
    group.Add("walker", "small", 2);
    group.Add("giant", "giant", 1);
    group.Add("walker", "small", 1);
    for (const char* expected : {"giant", "walker", "walker", "walker", "giant"})
        EXPECT_EQ(group.RandomSpawnEnemyName(), expected);
}

TEST(WayPoint, KeepsOneDestinationInsideItsTurnedBox) {
    const WayPoint authored({.position = {10, 0, 10}, .yaw = 45, .sizeX = 0, .sizeZ = 6});
    WayPoint point = authored;
    const Vec3 destination = point.destination();
    EXPECT_NEAR(destination.x, destination.z, 1e-4f);
    EXPECT_LE(glm::distance(destination, authored.position()), 3);
    EXPECT_TRUE(point.Arrived(destination + Vec3(0.7f, 5, 0)));
    EXPECT_NE(WayPoint(authored).destination(), destination);
    EXPECT_FLOAT_EQ(authored.angleFromPlayer({}, kForward), 45);
    EXPECT_FLOAT_EQ(authored.angleFromPlayer({}, kRight), -45);
}

}  // namespace
}  // namespace dusk
