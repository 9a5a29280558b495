/*
 * Checks what a play pays, first through the bare reward functions and then through whole plays.
 * The Earnings tests take a snapshot of the saved score, money and gold, add a fixed tally to the
 * running points, end the play in some way and compare the difference. Their expected sums all
 * come from that tally: 120 score and 230 money, with 7 more money and 1 gold where a combo is
 * set. The order of the plays within a test matters, because an earlier win lowers what later ones
 * pay.
 */
#include "platform/core/Strings.h"
#include "play/session/Rewards.h"
#include "support/PlayTest.h"

namespace dusk {
namespace {

TEST(Combo, PaysMoreWithEachStepAndGoldOnEveryFifteenth) {
    PlayPoints1 points;
    points.Reset();
    std::vector<std::pair<int, int>> paid;
    // Starts at 0, so the index in paid is the combo step: the first shot starts the combo and
    // pays nothing.
    for (int shot = 0; shot <= 50; ++shot) {
        // The names refer to the new element, so AddComboPoint writes its amounts straight into
        // the list.
        auto& [cash, gold] = paid.emplace_back();
        points.AddComboPoint(2, cash, gold);
    }
    const std::map<int, std::pair<int, int>> expected{{0, {0, 0}},  {1, {6, 0}},  {3, {6, 0}},  {4, {7, 0}},
                                                      {15, {0, 1}}, {30, {0, 1}}, {50, {18, 0}}};
    for (const auto& [step, amounts] : expected) EXPECT_EQ(paid[step], amounts) << "step " << step;
    EXPECT_EQ(points.m_sumComboCount1, 50);
    // One gold each at steps 15, 30 and 45.
    EXPECT_EQ(points.m_comboGold, 3);
}

TEST(EndlessRewards, GrowWithTheWave) {
    EXPECT_EQ(waveClearBonus(4), 2600);
    EXPECT_EQ(waveClearBonus(10), 8400);
    // The bonus stops at a million, and a wave number close to the limit of int must not overflow
    // on the way there.
    EXPECT_EQ(waveClearBonus(2'000'000'000), 1'000'000);
    for (const auto& [wave, gold] : {std::pair{0, 1}, {1, 1}, {10, 4}, {20, 7}})
        EXPECT_EQ(EndlessRewardGold(wave), gold);
}

class Earnings : public PlayTest {
protected:
    struct Gain {
        int score, money, gold;
        bool operator==(const Gain&) const = default;
    };

    static Gain Held() { return {PersistentData::score, PersistentData::money, PersistentData::gold}; }
    static Gain Since(const Gain& before) {
        const Gain now = Held();
        return {now.score - before.score, now.money - before.money, now.gold - before.gold};
    }
    // A kill worth 100 score and 200 money, and a head shot that adds 20 and 30.
    static void Tally() {
        PlayPoints1& points = GamePlayManager::phasePoints;
        points.KillEnemy(100, 200);
        points.AddHeadShotPoint(20, 30);
    }

    // Plays the first day with a made-up tally.
    Gain GainOf(const std::function<void()>& end) {
        Start(kEliminationDay);
        // Taken after Start and before the tally, so that the difference holds just what this play
        // earned. Since is called after LeaveResult, when the payment is complete.
        const Gain before = Held();
        Tally();
        GamePlayManager::phasePoints.m_comboCash = 7;
        GamePlayManager::phasePoints.m_comboGold = 1;
        end();
        LeaveResult();
        return Since(before);
    }
};

TEST_F(Earnings, DependOnTheOutcomeAndOnWhetherThePhaseWasWonBefore) {
    const PhaseInfo& phase = FirstWeek(kEliminationDay);
    const auto quit = [this] { Quit(); };
    const auto die = [] {
        // Too little gold for the continue offer, so the death ends the play. This happens after
        // GainOf has taken its snapshot, so the gold gain means something only if 5 was held
        // before.
        PersistentData::gold = 5;
        Hit(10'000);
    };
    EXPECT_EQ(GainOf(quit), (Gain{0, 200, 0}));
    // A loss pays 30% of the score, 36 of 120, and the money for kills without the 30 for the head
    // shot.
    EXPECT_EQ(GainOf(die), (Gain{36, 200, 0}));
    EXPECT_EQ(phase.completedLevel(), 0);
    // A first win pays everything: 230 from the tally, 7 from the combo and the phase's own
    // reward.
    EXPECT_EQ(GainOf(Win), (Gain{120, 237 + phase.m_rewardCash, 1 + phase.m_rewardGold}));
    EXPECT_EQ(GainOf(Win), (Gain{36, 200, 0}));
    // Only the score is compared, since the gold from the win was overwritten with 5.
    EXPECT_EQ(GainOf(die).score, 0);
    EXPECT_EQ(phase.completedLevel(), 1);
}

TEST_F(Earnings, OnlyAFinishedAdvertMultipliesAFirstWin) {
    const PhaseInfo& phase = FirstWeek(kEliminationDay);
    int multiplier = 0;
    const Gain gain = GainOf([&] {
        Do("ads skipped");
        Win();
        AwaitResult();
        Do("tap BtnWatchingAD\nwait 1");
        // A skipped advert leaves the earnings as they were and the button in place for another
        // try.
        EXPECT_EQ(GamePlayManager::phasePoints.m_earnedCash, 237 + phase.m_rewardCash);

        Do("ads finished\ntap BtnWatchingAD\nwait 1");
        EXPECT_FALSE(Result().m_btnWatchingAD->object().activeSelf());
        // Read here because the result screen is gone once GainOf has left it.
        multiplier = Result().m_multiply;
    });
    // The multiplier applies to the whole of the money and gold, combo and reward included, but
    // not to the score.
    EXPECT_EQ(gain, (Gain{120, (237 + phase.m_rewardCash) * multiplier, (1 + phase.m_rewardGold) * multiplier}));

    GainOf([&] {
        Win();
        AwaitResult();
        EXPECT_FALSE(Result().m_btnWatchingAD->object().activeSelf());
    });
}

TEST_F(Earnings, AnEndlessWaveIsPaidWhenClearedAndOnlyANewBestWaveEarnsGold) {
    // With wave 1 as the best so far, clearing it pays like a repeated win, while wave 2 is a new
    // best.
    Do("set endlessBestWave1 1\nstart city 1\nwait 0.2");
    const auto clear = [] {
        const Gain before = Held();
        Tally();
        Win();
        return Since(before);
    };
    EXPECT_EQ(clear(), (Gain{36, 200, 0})) << "wave 1 was reached before";
    Do("wait 4.2");
    EXPECT_EQ(clear(), (Gain{120, 230, EndlessRewardGold(2)}));
    const int score = waveClearBonus(1) + waveClearBonus(2);
    EXPECT_EQ(GamePlayManager::totalPoints.m_endlessScore1, score);
    EXPECT_EQ(std::tie(PersistentData::endlessBestWave1, PersistentData::endlessBestWaveScore1,
                       PersistentData::endlessBestScore1),
              std::tuple(2, score, score));

    Do("wait 4.2");
    const Gain before = Held();
    Quit();
    AwaitResult();
    EXPECT_TRUE(Shows("Wave 3"));
    EXPECT_TRUE(Result().m_score->object().activeSelf());
    EXPECT_TRUE(Shows(FormatAmount(score)));
    LeaveResult();
    EXPECT_EQ(Since(before), (Gain{0, 0, 0})) << "a wave quit at once earns nothing";
}

}  // namespace
}  // namespace dusk
