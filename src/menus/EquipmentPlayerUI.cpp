/*
 * Puts weapons from the shared list into the player's hands and draws what each hand holds. Equip
 * and Remove change equipedWeapons through Modify, then redraw the hands and refresh the free
 * counts in the list. Enable redraws too, so the pictures match the data when the tab opens.
 */
#include "menus/EquipmentPlayerUI.h"

#include <fmt/core.h>

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "shell/Audio1.h"

namespace dusk {
namespace {

EquipedWeapons& Hands() { return *PersistentData::itemManager->equipedWeapons; }

OwnedWeapons::ItemPtr HeldIn(int index) {
    const auto slot = Hands().GetItem(index);
    // An empty hand gives null, which CanEquip, Remove and SetEquipmentImge rely on.
    return slot ? slot->m_oWeapon : nullptr;
}

}  // namespace

void EquipmentPlayerUI::Wake() {
    EquipmentPanel::Wake();
    m_btnEquip1->OnClick({this, [this] { Equip(0, selectedEntry()); }});
    m_btnEquip2->OnClick({this, [this] { Equip(1, selectedEntry()); }});
    m_btnRemove2->OnClick({this, [this] { Remove(1); }});
}

void EquipmentPlayerUI::Enable() {
    SetHands();
    EquipmentPanel::Enable();
}

void EquipmentPlayerUI::SetHands() {
    for (int index = 0; index < EquipedWeapons::kSlotCount; ++index) SetEquipmentImge(index, HeldIn(index));
}

void EquipmentPlayerUI::SetEquipmentImge(int index, const OwnedWeapons::ItemPtr& ow) {
    // Hands count from 0 but the objects from 1: index 1 is Slot2/imgHand2.
    const Object& hand = object().Child(fmt::format("Slot{0}/imgHand{0}", index + 1));
    Object& image = hand.Child("Image");
    image.SetActive(ow != nullptr);
    hand.Child("Empty").SetActive(ow == nullptr);
    if (!ow) return;
    image.Require<Picture>().image = ow->wInfo()->m_WeaponImage;
    image.Child("TextName").Require<SetLanguage1>().SetText(ow->wInfo()->m_lable);
}

bool EquipmentPlayerUI::CanEquip(int index, const UI1::GripSlideItem1* selectedItem) {
    const auto weapon = EquipmentUI::FreeWeapon(selectedItem);
    // The weapon already in this hand is refused, but the other hand may hold the same one if a
    // further copy is free.
    return weapon && weapon != HeldIn(index);
}

void EquipmentPlayerUI::Equip(int index, const UI1::GripSlideItem1* selectedItem) {
    if (!CanEquip(index, selectedItem)) return Audio1::PlayFailure1();
    Hands().Modify(index, EquipmentUI::FreeWeapon(selectedItem));
    SetHands();
    FinishEquipping();
}

void EquipmentPlayerUI::Remove(int index) {
    if (!HeldIn(index)) return;
    Audio1::PlayEquip1();
    Hands().Modify(index, nullptr);
    SetHands();
    equipmentUI->UpdateGripEquipmentImge();
}

}  // namespace dusk
