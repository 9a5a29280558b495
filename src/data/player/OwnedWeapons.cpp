/*
 * Keeps the player's weapons, one item per model, and saves each in a file of its own. Add either
 * merges a further copy into the existing item or creates one under a new key, and then saves
 * through Modify. The keys matter beyond this collection, since equipped slots and squad members
 * store them to find their weapons again. Weapon definitions are shared, so an item's level is
 * applied whenever its definition is requested.
 */
#include "data/player/OwnedWeapons.h"

#include <stdexcept>

#include "data/catalogue/ItemManager.h"
#include "data/saves/RecordIndex.h"
#include "platform/scene/Template.h"

namespace dusk {
namespace {

// The one key besides the positive ones that the forms taking a model name accept.
constexpr int kUnlistedKey = -999;

void RequireItem(bool isSound) {
    if (!isSound) throw std::invalid_argument("OwnedWeapon error");
}

}  // namespace

OwnedWeapons::Item::Item(std::string model, int reserve, int level)
    : modelKey(std::move(model)), ammo(reserve), upgradeLevel(level) {
    RequireItem(!modelKey.empty());
}

OwnedWeapons::Item::Item(int key, std::string model, int reserve, int copies, int level)
    : Item(std::move(model), reserve, level) {
    // The delegated form has already rejected an empty model by now.
    RequireItem(key > 0 || key == kUnlistedKey);
    idx = key;
    count = copies;
}

OwnedWeapons::Item::Item(int key, std::string model, int reserve, int level)
    : Item(key, std::move(model), reserve, 1, level) {}

OwnedWeapons::Item::Item(int key, const WeaponInfo* winfo, int reserve, int level)
    : Item(key, winfo ? winfo->modelKey() : "", reserve, level) {
    // Checked again because the delegated form lets kUnlistedKey through.
    RequireItem(key > 0);
}

WeaponInfo* OwnedWeapons::Item::wInfo() const {
    WeaponInfo* definition = ItemManager::WeaponDefinition(modelKey);
    // The level stays on the shared definition until another item of this model is asked.
    definition->set_upgradeLevel(upgradeLevel);
    return definition;
}

TemplatePtr OwnedWeapons::Item::gObject() const { return Templates::Load(ItemManager::kWeaponFolder + modelKey); }

OwnedWeapons::OwnedWeapons(bool isLoad) {
    if (isLoad) LoadData();
}

void OwnedWeapons::LoadData() {
    tableFile = PersistentData::serialData->saveFileTable.ownedWeapons;
    Files = RecordIndex::Load<int>(tableFile);
    for (const auto& [key, fileName] : Files) {
        const auto record = PersistentData::serialData->DecFile<SaveItems>(fileName);
        // Entries with a bad key, an unreadable record or a model that the catalogue lacks are
        // skipped, and the rest still load.
        if (key <= 0 || !record || !ItemManager::sellWeapons().Find(record->modelKey)) continue;
        list[key] = std::make_shared<Item>(key, record->modelKey, record->ammo, record->count, record->upgradeLevel);
    }
}

OwnedWeapons::ItemPtr OwnedWeapons::Add(const WeaponInfo* wInfo, int ammo) {
    RequireItem(wInfo != nullptr);
    ItemPtr item = GetItemByModelKey(wInfo->modelKey());
    // With 90 rounds and one copy held, adding 30 rounds gives 120 and a count of 2. The key and
    // the upgrade level stay as they were.
    if (item) {
        item->ammo = SaturatingAdd(item->ammo, ammo);
        item->count = SaturatingAdd(item->count, 1);
    } else {
        item = std::make_shared<Item>(RecordIndex::NextKey(Files, list), wInfo, ammo, 0);
        // Listed before Modify, since Holds is false for an item outside the list.
        list[item->idx] = item;
    }
    Modify(item);
    return item;
}

void OwnedWeapons::Modify(const ItemPtr& ow) {
    if (!tableFile.empty() && Holds(ow)) RecordIndex::Save(tableFile, Files, ow->idx, GetSaveItems(*ow));
}

void OwnedWeapons::Delete(int idx) {
    if (idx > 0) RecordIndex::DeleteItem("OwnedWeapons", *this, idx);
}

// Ends only because listed keys are positive; Delete passes over the others.
void OwnedWeapons::DeleteAll() {
    while (!list.empty()) Delete(list.begin()->first);
}

OwnedWeapons::ItemPtr OwnedWeapons::GetItem(int idx) const { return list.contains(idx) ? list.at(idx) : nullptr; }

OwnedWeapons::ItemPtr OwnedWeapons::GetItemByModelKey(std::string_view modelKey) const {
    for (const auto& [idx, item] : list) {
        if (item->modelKey == modelKey) return item;
    }
    return nullptr;
}

OwnedWeapons::SaveItems OwnedWeapons::GetSaveItems(const Item& ow) {
    // The order must match SaveItems, where four of the five fields are ints.
    return {ow.idx, ow.modelKey, ow.ammo, ow.count, ow.upgradeLevel};
}

std::string OwnedWeapons::GetFilesEncString() const { return PersistentData::serialData->EncString(Files); }

std::string OwnedWeapons::GetSaveItemsListEncString() const { return RecordIndex::EncItems(Files, list, GetSaveItems); }

}  // namespace dusk
