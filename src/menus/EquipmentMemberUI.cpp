/*
 * Shows the squad in a list of its own and gives its members weapons from the shared list, or
 * takes them back. Both ways go through Arm, which changes the member, reports it to ownedSoldiers
 * and redraws the slot. The free counts in the weapon list depend on who holds what, so they are
 * refreshed after each change.
 */
#include "menus/EquipmentMemberUI.h"

#include "data/catalogue/ItemManager.h"
#include "shell/Audio1.h"

namespace dusk {
namespace {

OwnedSoldiers::ItemPtr MemberOf(const GripSlideItemButton1& entry) {
    return std::any_cast<OwnedSoldiers::ItemPtr>(entry.m_obj1);
}

void SetSoldierSlot(GripSlideItemButton1& entry) {
    // The image comes from equipedWeapon(), not m_ownedWeapon, which is null for a member on his
    // basic weapon.
    entry.SetItem2({}, MemberOf(entry)->equipedWeapon()->m_oWeapon->wInfo()->m_WeaponImage);
}

void Arm(GripSlideItemButton1& entry, OwnedWeapons::ItemPtr weapon) {
    const auto member = MemberOf(entry);
    member->m_ownedWeapon = std::move(weapon);
    ItemManager::ownedSoldiers->Modify(member);
    SetSoldierSlot(entry);
}

}  // namespace

void EquipmentMemberUI::Wake() {
    EquipmentPanel::Wake();
    m_gripMember->Init();
    m_gripMember->onClick1.Add({this, &EquipmentMemberUI::EquipToSoldier});
    m_gripMember->onClick2.Add({this, &EquipmentMemberUI::ResetToSoldier});
}

void EquipmentMemberUI::Enable() {
    AddMembersGrip();
    EquipmentPanel::Enable();
}

void EquipmentMemberUI::AddMembersGrip() {
    m_gripMember->ResetItems();
    for (const auto& [idx, member] : ItemManager::ownedSoldiers->list) {
        const SoldierInfo& info = *member->sInfo();
        GripSlideItemButton1& entry = m_gripMember->AddItem(member, info.m_soldierImage, {}, nullptr, info.m_label);
        entry.object().name = member->soldierKey;
        SetSoldierSlot(entry);
    }
    m_emptyNote->SetActive(m_gripMember->items.empty());
}

bool EquipmentMemberUI::CanEquip(const GripSlideItemButton1& entry) const {
    const auto weapon = EquipmentUI::FreeWeapon(selectedEntry());
    const auto member = MemberOf(entry);
    // Refused are a missing selection or no free copy, the weapon he already holds, and the model
    // of his basic weapon, which he gets by holding none.
    return weapon && weapon != member->m_ownedWeapon && weapon->modelKey != member->sInfo()->m_basicWeaponName;
}

void EquipmentMemberUI::EquipToSoldier(GripSlideItemButton1& entry) {
    if (!CanEquip(entry)) return Audio1::PlayFailure1();
    Arm(entry, EquipmentUI::FreeWeapon(selectedEntry()));
    FinishEquipping();
}

void EquipmentMemberUI::ResetToSoldier(GripSlideItemButton1& entry) {
    Audio1::PlayEquip1();
    if (!MemberOf(entry)->m_ownedWeapon) return Audio1::PlayFailure1();
    // Null puts him back on his basic weapon and gives up the copy.
    Arm(entry, nullptr);
    equipmentUI->UpdateGripEquipmentImge();
}

}  // namespace dusk
