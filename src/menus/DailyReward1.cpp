/*
 * Decides from the date of the last claim whether a reward is due, offers one day's item and books
 * the claim. CheckDailyReward works out the streak, and Show1 marks the item that Claim later
 * pays. Claim changes the streak in memory, then CloseUI sets the date and saves.
 */
#include "menus/DailyReward1.h"

#include "data/player/PersistentData.h"
#include "platform/core/Calendar.h"

namespace dusk {

void DailyReward1::Wake() {
    instance = this;
    for (RewardItems& table : m_rewardItemsList) {
        const auto entries = table.itemsForm->GetAllInChildren<DailyRewardItem1>();
        table.items.assign(entries.begin(), entries.end());
    }
    btnConfirm->onClick.Add({this, &DailyReward1::Claim});
}

bool DailyReward1::CheckDailyReward() {
    if (isShow()) return true;

    int daysInARow = 0;
    // Without a readable date the streak counts as 0 and the popup opens.
    if (const auto lastClaim = DateTime::Parse(m_dailyBonusDate)) {
        const std::int64_t days = Calendar::Now().DayNumber() - lastClaim->DayNumber();
        // Zero is a second visit on the same day, less than zero a clock set back; neither offers
        // anything.
        if (days <= 0) return false;
        // A gap of two days or more leaves 0, which restarts the streak.
        if (days == 1) daysInARow = std::max(m_consecutiveConnect, 0);
    }
    Show1(daysInARow);
    return true;
}

void DailyReward1::Show1(int daysInARow) {
    object().SetActive(true);

    // A streak begun under another version finishes on the older table.
    const bool hasTwoTables = m_rewardItemsList.size() >= 2;
    const bool isOldStreak = hasTwoTables && daysInARow > 0 && m_dailyBonusVersion1 != m_currVersion;
    const RewardItems& chosen = m_rewardItemsList.at(hasTwoTables && !isOldStreak ? 1 : 0);
    // After 4 days in a row day 5 is due; after 10 the count wraps to day 1.
    const int today = daysInARow >= m_maxIndex ? 1 : daysInARow + 1;
    offeredVersion_ = isOldStreak && today > 1 ? m_dailyBonusVersion1 : m_currVersion;

    for (const RewardItems& table : m_rewardItemsList) table.itemsForm->SetActive(&table == &chosen);
    for (DailyRewardItem1* item : chosen.items) {
        item->set_selected(item->m_index == today);
        item->claimedMark->SetActive(item->m_index < today);
        if (item->selected()) m_selectedItem = item;
    }
}

void DailyReward1::Claim() {
    m_selectedItem->Reward();
    m_consecutiveConnect = m_selectedItem->m_index;
    m_dailyBonusVersion1 = offeredVersion_;
    // Emptied before the call, so each callback serves one claim and may set its successor.
    std::exchange(onConfirm, {})();
    CloseUI();
}

// Hidden first: if the save fails, the reward must not be there to claim again.
void DailyReward1::CloseUI() {
    m_dailyBonusDate = Calendar::Now().Text();
    object().SetActive(false);
    PersistentData::SaveBasicData();
}

}  // namespace dusk
