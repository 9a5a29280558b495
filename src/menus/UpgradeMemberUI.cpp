/*
 * Supplies UpgradePanel with the steps and figures of an owned soldier, whose upgradeLevel is the
 * index of the next step.
 */
#include "menus/UpgradeMemberUI.h"

#include "data/catalogue/ItemManager.h"

namespace dusk {

bool UpgradeMemberUI::HasNextStep() const {
    return m_OSoldier && StepAt(m_OSoldier->sInfo()->levelInfos, m_OSoldier->upgradeLevel);
}

// Relies on BuyItem having checked HasNextStep, as it has no bound of its own.
void UpgradeMemberUI::TakeStep() {
    ++m_OSoldier->upgradeLevel;
    ItemManager::ownedSoldiers->Modify(m_OSoldier);
}

void UpgradeMemberUI::SetDetail() {
    if (!m_OSoldier) return;
    const SoldierInfo& member = *m_OSoldier->sInfo();
    const auto* next = StepAt(member.levelInfos, m_OSoldier->upgradeLevel);
    // At the top a default LevelInfo stands in, so the calls below need no null check.
    const auto step = next ? *next : SoldierInfo::LevelInfo();

    ShowItem(member.m_soldierImage, member.m_label);
    ShowProgress(m_OSoldier->upgradeLevel, step.m_cash, step.m_gold);
    ShowRating("Mentality", member.mentality(), step.m_mentality);
    ShowRating("Skill", member.skill(), step.m_skill);
}

}  // namespace dusk
