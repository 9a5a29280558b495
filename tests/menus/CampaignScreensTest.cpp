/*
 * Drives the campaign screens from the week list through the mission detail to the squad choice by
 * tapping labels, then checks the shown texts and the game state behind them. Tests first write
 * phase results or recruit soldiers where they need them, because the screens choose their default
 * week and phase from that progress. A refused tap is recognised by the screen that stays or by
 * the one that fails to open.
 */
#include "menus/BattleSelectUI1.h"
#include "menus/UIManager.h"
#include "platform/core/Strings.h"
#include "support/MenuScreensTest.h"

namespace dusk {
namespace {

class CampaignScreens : public MenuScreensTest {
protected:
    // Weeks count from 1, the category list from 0. The number of phases is capped at the week's
    // size, so kAll finishes a whole week. SetLocks comes after the results so that the locks
    // reflect them.
    static void Complete(int week, size_t phases) {
        const CateItem1& category = *Phases::cates1.ValueAt(week - 1);
        for (size_t place = 0; place < std::min(phases, category.m_phases.size()); ++place) {
            PhaseInfo& phase = *category.m_phases.ValueAt(place);
            DonePhaseInfo result;
            result.completedLevel = 1;
            phase.m_bestDoneInfo = result;
        }
        Phases::SetLocks();
    }
    static constexpr size_t kAll = 99;
};

TEST_F(CampaignScreens, TheLatestOpenWeekIsOfferedAndLockedOnesRefuse) {
    for (int week = 1; week <= 4; ++week) Complete(week, kAll);
    Complete(5, 3);
    Do("tap Play");
    const auto& weeks = UIManager::instance->battleSelectUI1->Require<BattleSelectUI1>();
    EXPECT_EQ(weeks.selectedItem->index, 4);
    EXPECT_EQ(weeks.selectedItem->progress(), 2);
    EXPECT_TRUE(Shows("Week 5")) << "it is scrolled into view";

    Do("tap 'Week 6'\ntap Play");
    EXPECT_TRUE(Shows("Campaign"));
    Do("tap 'Week 5'\ntap Play");
    // Three phases are done, so the fourth, at place 3, is preselected.
    EXPECT_EQ(TextOf("TextPhase"), Phases::selectedCate1->m_phases.ValueAt(3)->m_text);
    Do("tap 'Boss 2'\ntap Select");
    EXPECT_FALSE(Shows("Deployment"));
}

TEST_F(CampaignScreens, TheDetailTellsTheMissionAndTheRewardStillToWin) {
    Complete(1, 1);
    Do("tap Play\ntap Play");
    EXPECT_EQ(TextOf("TextMission") + " " + TextOf("txtSub1"), "40 Seconds");
    Do("tap 'Bonus 1'");
    EXPECT_EQ(TextOf("TextMoney"), FormatAmount(FirstWeek(kFirstBonus).m_rewardCash));

    Do("tap 'Day 1'");
    EXPECT_EQ(TextOf("TextMission"), std::to_string(FirstWeek(kEliminationDay).enemyCount()));
    EXPECT_EQ(TextOf("txtSub1"), "Kills");
    EXPECT_FALSE(Shows("Rewards"));
}

TEST_F(CampaignScreens, OnlyTheChosenMembersAreDeployedAndNoMoreThanFit) {
    for (const auto& [key, soldier] : ItemManager::sellSoldiers()) Do("recruit " + key);
    const auto tap = [&](const char* key) { Do("tap '" + ItemManager::sellSoldiers().At(key)->m_label + "'"); };
    ASSERT_EQ(FirstWeek(kEliminationDay).deploySize(), 4);
    Do("tap Play\ntap Play\ntap Select");
    EXPECT_EQ(TextOf("TextCount"), "4 / 6");

    tap("Soldier1_1");  // one too many
    // The squad was full at four, so the tap before was refused. This one drops Soldier2_2 and
    // leaves three, which makes room for Rebel1.
    tap("Soldier2_2");
    EXPECT_EQ(TextOf("TextCount"), "3 / 4");
    tap("Rebel1");
    Do("tap Play!\nuntil scene " + FirstWeek(kEliminationDay).m_sceneName);

    std::vector<std::string> chosen;
    for (const auto& [idx, member] : ItemManager::ownedSoldiers->list) {
        if (member->selected1) chosen.push_back(member->soldierKey);
    }
    // The order is that of the owned list, not of the taps: Rebel1 was tapped last but comes
    // first.
    EXPECT_EQ(chosen, (std::vector<std::string>{"Rebel1", "Soldier2_1", "Rebel2", "Soldier1_2"}));
}

TEST_F(CampaignScreens, ABonusPhaseListsOnlyTheSquadThatItLends) {
    Complete(1, kAll);
    // With Week 1 finished a later week is offered, so Week 1 has to be picked by name.
    Do("recruit Soldier2_2\ntap Play\ntap 'Week 1'\ntap Play\ntap 'Bonus 2'\ntap Select");
    EXPECT_EQ(TextOf("TextCount"), "0 / 0");
    Do("key Escape\ntap 'Bonus 3'\ntap Select");
    EXPECT_EQ(TextOf("TextCount"), "4 / 4");
}

TEST_F(CampaignScreens, WithEmptyHandsThePlayerIsToldWhyNothingStarts) {
    PersistentData::itemManager->equipedWeapons->DeleteAll();
    Do("tap Play\ntap Play\ntap Select\ntap Play!\nuntil text 'Equip a weapon first.' 1\nwait 1");
    EXPECT_TRUE(Shows("Deployment"));
}

}  // namespace
}  // namespace dusk
