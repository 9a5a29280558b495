/*
 * Keeps the recruited members, their save records and the weapon that each one fights with.
 * Loading and recruiting look up a member's weapon in ItemManager::ownedWeapons, so the weapon
 * inventory has to be ready first. Members are in list and their file names in Files, under the
 * same keys. Soldier definitions are shared through the catalogue, so a member's level is applied
 * to the definition each time it is asked for.
 */
#include "data/player/OwnedSoldiers.h"

#include <algorithm>

#include "data/catalogue/ItemManager.h"
#include "data/saves/RecordIndex.h"
#include "platform/scene/Template.h"

namespace dusk {
namespace {

// Fits a 32-bit int, whose largest value is 2,147,483,647.
constexpr int kEndlessReserve = 999'999'999;

// A member's basic weapon shares the upgrades of the player's own copy of that model.
OwnedWeapons::ItemPtr MakeBasicWeapon(const std::string& modelKey) {
    // Only the upgrade level is taken over, as it stands at this moment; the reserve is separate.
    // The new item has idx 0, the mark of a temporary weapon.
    const OwnedWeapons::ItemPtr playersCopy = ItemManager::ownedWeapons->GetItemByModelKey(modelKey);
    return std::make_shared<OwnedWeapons::Item>(modelKey, kEndlessReserve, playersCopy ? playersCopy->upgradeLevel : 0);
}

}  // namespace

OwnedSoldiers::Item::Item(int key, std::string soldier, std::string displayName, int experience, int level,
                          OwnedWeapons::ItemPtr weapon)
    : idx(key),
      soldierKey(std::move(soldier)),
      name(std::move(displayName)),
      xp(experience),
      upgradeLevel(level),
      m_ownedWeapon(std::move(weapon)) {
    // At also serves as the check of the key: an unknown soldier ends the construction here.
    ItemManager::sellSoldiers().At(soldierKey)->set_upgradeLevel(upgradeLevel);
}

SoldierInfo* OwnedSoldiers::Item::sInfo() const {
    SoldierInfo* definition = ItemManager::SoldierDefinition(soldierKey);
    // Members of one kind share this object. If one is at level 1 and another at level 3, the
    // definition shows the level of whoever was asked last, so use the result before asking for
    // the next.
    definition->set_upgradeLevel(upgradeLevel);
    return definition;
}

TemplatePtr OwnedSoldiers::Item::gObject() const { return Templates::Load(ItemManager::kSoldierFolder + soldierKey); }

EquipedWeapons::ItemPtr OwnedSoldiers::Item::equipedWeapon() {
    const std::string& wanted = m_ownedWeapon ? m_ownedWeapon->modelKey : sInfo()->m_basicWeaponName;
    // Comparing models keeps the same hand-slot object from call to call, and with it the rounds
    // in its magazine. A change of model builds a new one with an empty magazine.
    if (!m_equipedWeapon || m_equipedWeapon->m_oWeapon->modelKey != wanted) {
        m_equipedWeapon =
            std::make_shared<EquipedWeapons::Item>(0, m_ownedWeapon ? m_ownedWeapon : MakeBasicWeapon(wanted));
    }
    return m_equipedWeapon;
}

OwnedSoldiers::OwnedSoldiers(bool isLoad) {
    if (!isLoad) return;
    try {
        LoadData();
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("OwnedSoldiers - OwnedSoldiers() : {}", error.what()));
        throw;
    }
}

void OwnedSoldiers::LoadData() {
    tableFile = PersistentData::serialData->saveFileTable.ownedSoldiers;
    Files = RecordIndex::Load<int>(tableFile);
    for (const auto& [key, fileName] : Files) {
        const auto record = PersistentData::serialData->DecFile<SaveItems>(fileName);
        // The catalogue is checked before the Item is built, because its constructor would throw
        // and one outdated record would end the whole load.
        if (key <= 0 || !record || !ItemManager::sellSoldiers().Find(record->soldierKey)) continue;
        // A weapon index of 0, or one no longer in the inventory, gives null and so the basic
        // weapon.
        list[key] = std::make_shared<Item>(key, record->soldierKey, record->name, record->xp, record->upgradeLevel,
                                           ItemManager::ownedWeapons->GetItem(record->ownedWeaponIndex));
    }
}

OwnedSoldiers::ItemPtr OwnedSoldiers::Add(const std::string& soldierKey, const std::string& name, int xp,
                                          int ownedWeaponIndex) {
    auto member = std::make_shared<Item>(RecordIndex::NextKey(Files, list), soldierKey, name, xp, 0,
                                         ItemManager::ownedWeapons->GetItem(ownedWeaponIndex));
    // Must come before Modify, which saves only members that are in the list.
    list[member->idx] = member;
    Modify(member);
    return member;
}

void OwnedSoldiers::Modify(const ItemPtr& os) {
    const bool isOwn = os && list.contains(os->idx) && list.at(os->idx) == os;
    if (isOwn && !tableFile.empty()) RecordIndex::Save(tableFile, Files, os->idx, GetSaveItems(*os));
}

void OwnedSoldiers::Delete(int idx) {
    if (idx > 0) RecordIndex::DeleteItem("OwnedSoldiers", *this, idx);
}

// Relies on positive keys: Delete ignores any other, and the loop would not end.
void OwnedSoldiers::DeleteAll() {
    while (!list.empty()) Delete(list.begin()->first);
}

OwnedSoldiers::ItemPtr OwnedSoldiers::GetItemByModelKey(std::string_view soldierKey) const {
    // The map is ordered by key, so among several members of one kind the lowest key wins.
    for (const auto& [idx, member] : list) {
        if (member->soldierKey == soldierKey) return member;
    }
    return nullptr;
}

int OwnedSoldiers::ContainWeaponCount(std::string_view modelKey) const {
    return static_cast<int>(std::ranges::count_if(list, [&](const auto& entry) {
        const OwnedWeapons::ItemPtr& weapon = entry.second->m_ownedWeapon;
        return weapon && weapon->modelKey == modelKey;
    }));
}

OwnedSoldiers::SaveItems OwnedSoldiers::GetSaveItems(const Item& os) {
    // Filled by position, so the order must follow SaveItems. Swapping two of the ints would still
    // compile.
    return {os.idx, os.soldierKey, os.ownedWeaponIdx(), os.name, os.xp, os.upgradeLevel};
}

std::string OwnedSoldiers::GetFilesEncString() const { return PersistentData::serialData->EncString(Files); }

std::string OwnedSoldiers::GetSaveItemsListEncString() const {
    return RecordIndex::EncItems(Files, list, GetSaveItems);
}

}  // namespace dusk
