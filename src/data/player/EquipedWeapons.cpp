/*
 * Loads, changes and saves the weapons in the hand slots. A slot's record stores only the key of
 * an owned weapon, which is looked up in ItemManager::ownedWeapons, so that inventory must be
 * loaded first. The live items are in list and the names of their files in Files, both keyed by
 * slot.
 */
#include "data/player/EquipedWeapons.h"

#include <algorithm>
#include <stdexcept>

#include "data/Debug1.h"
#include "data/catalogue/ItemManager.h"
#include "data/saves/RecordIndex.h"

namespace dusk {

EquipedWeapons::EquipedWeapons(bool isLoad) {
    if (!isLoad) return;
    try {
        LoadData();
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("EquipedWeapons - EquipedWeapons() : {}", error.what()));
        // Leaving the constructor by exception means that no half-loaded object exists.
        throw;
    }
}

void EquipedWeapons::LoadData() {
    tableFile = PersistentData::serialData->saveFileTable.equipedWeapons;
    Files = RecordIndex::Load<int>(tableFile);
    for (const auto& [slot, fileName] : Files) {
        const auto record = PersistentData::serialData->DecFile<SaveItems>(fileName);
        // A slot stays empty when its record cannot be read or its weapon is no longer in the
        // inventory.
        const OwnedWeapons::ItemPtr weapon = record ? ItemManager::ownedWeapons->GetItem(record->owIdx) : nullptr;
        if (weapon && slot >= 0 && slot < kSlotCount) list[slot] = std::make_shared<Item>(slot, weapon);
    }
}

void EquipedWeapons::Modify(int equipedLocation, const OwnedWeapons::ItemPtr& ow) {
    if (!ow) return Delete(equipedLocation);
    // Holds compares the object itself, not just its key, so a lent weapon with a matching key is
    // still refused.
    if (!ItemManager::ownedWeapons->Holds(ow)) return;

    const auto item = std::make_shared<Item>(equipedLocation, ow);
    if (!tableFile.empty()) {
        if (list.contains(equipedLocation)) {
            RecordIndex::Replace(tableFile, Files, equipedLocation, GetSaveItems(*item));
        } else {
            RecordIndex::Save(tableFile, Files, equipedLocation, GetSaveItems(*item));
        }
    }
    // The list changes last, so a save that throws leaves the old weapon in the slot. The new item
    // starts with an empty magazine.
    list[equipedLocation] = item;
}

void EquipedWeapons::Delete(int equipedLocation) {
    try {
        // Thrown inside the try so that it is logged with its slot number like other failures.
        if (!list.contains(equipedLocation)) throw std::out_of_range("EquipedWeapons - Delete : Wrong equipedLocation");
        RecordIndex::Delete(tableFile, Files, equipedLocation);
        list.erase(equipedLocation);
    } catch (const std::exception& error) {
        Debug1::Log1(fmt::format("({}) : {}", equipedLocation, error.what()));
        throw;
    }
}

void EquipedWeapons::DeleteAll() {
    while (!list.empty()) Delete(list.begin()->first);
}

EquipedWeapons::ItemPtr EquipedWeapons::GetItem(int equipedLocation) const {
    return list.contains(equipedLocation) ? list.at(equipedLocation) : nullptr;
}

int EquipedWeapons::ContainWeaponCount(std::string_view modelKey) const {
    // Counts slots, so the same model in both hands gives 2.
    const auto holdsModel = [&](const auto& slot) { return slot.second->m_oWeapon->modelKey == modelKey; };
    return static_cast<int>(std::ranges::count_if(list, holdsModel));
}

std::string EquipedWeapons::GetFilesEncString() const { return PersistentData::serialData->EncString(Files); }

std::string EquipedWeapons::GetSaveItemsListEncString() const {
    return RecordIndex::EncItems(Files, list, GetSaveItems);
}

}  // namespace dusk
