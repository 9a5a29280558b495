/*
 * Lists the owned weapons with their free copies and lends that list to the tabs that hand them
 * out. The free count is not stored: it is the owned count less the copies EquipedCound finds with
 * the player and the squad. So a tab that changes a holder must call UpdateGripEquipmentImge, or
 * the list shows old numbers.
 */
#include "menus/EquipmentUI.h"

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "menus/UIManager.h"
#include "shell/Audio1.h"

namespace dusk {
namespace {

using UI1::GripSlideItem1;

OwnedWeapons::ItemPtr WeaponOf(const GripSlideItem1& entry) {
    return std::any_cast<OwnedWeapons::ItemPtr>(entry.m_obj);
}

}  // namespace

void EquipmentUI::Wake() {
    m_gripSlide1->Init(UI1::GripSlide1::kSelectOne, UI1::GripSlide1::kHorizontal);
    m_gripSlide1->onClick1.Add({this, &EquipmentUI::onMenuClick});
    m_btnShop->OnClick([] {
        Audio1::PlayMenuSelected1();
        UIManager::instance->Nav(UIManager::instance->shopUI, nullptr);
    });
}

void EquipmentUI::Enable() {
    m_tabs->SelectTab(tabIndex, false);
    AddGripSlide();
    // The entries must be built first; the index then brings back the earlier selection.
    m_gripSlide1->SelectUniqueItem(m_selectedSlideIndex);
}

void EquipmentUI::Start() {
    m_tabs->OnSelected([](int index, bool /*isInitial*/) {
        tabIndex = index;
        Audio1::PlayMenuSelected1();
    });
}

void EquipmentUI::onMenuClick(GripSlideItem1& item) {
    Audio1::PlayMenuSelected1();
    m_selectedSlideIndex = item.index;
}

void EquipmentUI::AddGripSlide() {
    m_gripSlide1->ResetItems(false);
    // Going through the catalogue sets the order, and an owned weapon that is not in it gets no
    // entry.
    for (const auto& [key, weapon] : ItemManager::sellWeapons()) {
        const auto owned = ItemManager::ownedWeapons->GetItemByModelKey(key);
        if (owned) m_gripSlide1->AddItem1(key, owned, weapon->m_WeaponImage, weapon->m_lable);
    }
    UpdateGripEquipmentImge();
}

void EquipmentUI::UpdateGripEquipmentImge() {
    for (GripSlideItem1* entry : m_gripSlide1->items) {
        const int inUse = EquipedCound(entry->m_name);
        // With 3 owned and 2 in use, the entry reads 1.
        entry->set_BoughtText(std::to_string(WeaponOf(*entry)->count - inUse));
        entry->set_Equiped(inUse > 0);
    }
}

int EquipmentUI::EquipedCound(std::string_view modelKey) {
    return PersistentData::itemManager->equipedWeapons->ContainWeaponCount(modelKey) +
           ItemManager::ownedSoldiers->ContainWeaponCount(modelKey);
}

OwnedWeapons::ItemPtr EquipmentUI::FreeWeapon(const GripSlideItem1* entry) {
    if (!entry) return nullptr;
    const auto weapon = WeaponOf(*entry);
    // With 2 owned and 2 in use this is null, whoever holds them.
    return weapon->count > EquipedCound(weapon->modelKey) ? weapon : nullptr;
}

}  // namespace dusk
