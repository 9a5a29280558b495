/*
 * Lists the members who may fight in a phase, lets the player change the picks and starts the
 * phase. Init fills the list and preselects members, which sets m_selectCount; onMenuClick then
 * keeps that count in step with the slots. The picks live in the slots until Play copies them to
 * the members' selected1 flags.
 */
#include "menus/DeploymentUI1.h"

#include "data/catalogue/ItemManager.h"
#include "shell/Audio1.h"
#include "shell/MainManager1.h"
#include "shell/Toast1.h"
#include "shell/TutorialManager.h"

namespace dusk {

using UI1::GripSlide1;
using UI1::GripSlideItem1;

void DeploymentUI1::Wake() {
    m_gripSlide1->Init(GripSlide1::kSelectSeveral, GripSlide1::kVertical);
    m_gripSlide1->onClick1.Add({this, &DeploymentUI1::onMenuClick});
    m_btnPlay->OnClick({this, &DeploymentUI1::Play});
}

void DeploymentUI1::Init(const PhasePtr& phase) {
    m_phase = phase;
    // A bonus phase or the tutorial brings its own squad, so the owned soldiers stay out of it.
    const bool isLent = phase->isBonus() || TutorialManager::isTutorial;
    AddMembersSlots((isLent ? phase->m_bonusOwnedSoldiers : ItemManager::ownedSoldiers).get());
    AutoSelect();

    ShowCount(int(m_gripSlide1->items.size()));
    m_textMaxCount->text = std::to_string(phase->deploySize());
    pickNote->SetActive(!m_gripSlide1->items.empty());
    emptyNote->SetActive(m_gripSlide1->items.empty());
}

void DeploymentUI1::AddMembersSlots(const OwnedSoldiers* oSoldiers) const {
    m_gripSlide1->ResetItems(false);
    // Without a squad the list stays empty, and Init shows emptyNote.
    if (!oSoldiers) return;
    for (const auto& [idx, member] : oSoldiers->list) {
        const SoldierInfo& soldier = *member->sInfo();
        const EquipedWeapons::ItemPtr weapon = member->equipedWeapon();
        m_gripSlide1->AddItem("", member, soldier.m_soldierImage, weapon, weapon->m_oWeapon->wInfo()->m_WeaponImage,
                              soldier.m_label);
    }
}

// The latest recruits go first, and one goes even where the map has no place for him.
void DeploymentUI1::AutoSelect() {
    const int listed = int(m_gripSlide1->items.size());
    m_selectCount = std::min(listed, std::max(m_phase->deploySize(), 1));
    // With 5 listed and room for 2, the picks are indices 4 and 3.
    for (int picked = 1; picked <= m_selectCount; ++picked) m_gripSlide1->SelectMultiItem(listed - picked);
}

void DeploymentUI1::onMenuClick(GripSlideItem1& item) {
    // The slot has already toggled, while m_selectCount is still the count before this click. With
    // 2 of 2 picked, a third slot is undone and the count stays 2.
    if (item.Selected() && m_selectCount >= m_phase->deploySize()) {
        Audio1::PlayFailure1();
        return m_gripSlide1->UnSelectItem(item);
    }
    m_selectCount += item.Selected() ? 1 : -1;
    Audio1::PlayMenuSelected1();
    ShowCount(m_phase->deploySize());
}

void DeploymentUI1::ShowCount(int outOf) const {
    m_textCount->text = std::to_string(m_selectCount) + " / " + std::to_string(outOf);
}

void DeploymentUI1::Play() const {
    Audio1::PlayProgressGun1();
    for (const GripSlideItem1* item : m_gripSlide1->items) {
        // Slots that are not picked are written too, which clears flags left from an earlier
        // deployment.
        std::any_cast<OwnedSoldiers::ItemPtr>(item->m_obj)->selected1 = item->Selected();
    }
    // The toast is a notice and does not stop the start.
    if (!MainManager1::IsPlayable()) Toast1::LongToast("deploy_unarmed");
    MainManager1::StartPlay(m_phase);
}

}  // namespace dusk
