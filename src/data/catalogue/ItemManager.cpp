/*
 * Loads the goods and the player's inventories, and builds hand slots and squads to lend. ProcInit
 * fills the two static catalogues with pointers to the definitions on the templates' prototypes,
 * replaces their upgrade steps and then creates the inventories. After that, sellWeapons and
 * sellSoldiers carry the owned levels over to those shared definitions at every read.
 * GetExtraOwnedSoldiers takes labels from the catalogue, so the soldiers must be loaded before it
 * is called.
 */
#include "data/catalogue/ItemManager.h"

#include <span>
#include <stdexcept>

#include "data/catalogue/UpgradeSteps.h"
#include "platform/scene/Template.h"

namespace dusk {
namespace {

constexpr float kStagePause = 0.01f;
constexpr int kLentSquadAmmo = 10000;

// The order here becomes the order of the catalogue. A key listed twice makes OrderedMap::Add
// throw.
constexpr const char* kWeaponKeys[] = {"arms@smg",     "arms@revolver", "arms@pistol2", "arms@pistol3", "arms@shotgun2",
                                       "arms@Vector",  "arms@PDR",      "arms@QK",      "arms@SCrifle", "arms@shotgun1",
                                       "arms@carbine", "arms@HMG",      "arms@rpg",     "arms@slugger", "arms@minigun"};
constexpr const char* kSoldierKeys[] = {"Rebel1", "Soldier1_1", "Soldier2_1", "Rebel2", "Soldier1_2", "Soldier2_2"};

template <class Info>
OrderedMap<Info*> LoadCatalogue(const std::string& folder, std::span<const char* const> keys) {
    // Filled locally, so that a throw leaves the caller's catalogue as it was.
    OrderedMap<Info*> catalogue;
    for (const char* key : keys) {
        Info* definition = Templates::Load(folder + key)->prototype().template Get<Info>();
        if (!definition) throw std::runtime_error("The template " + folder + key + " has no definition");
        catalogue.Add(key, definition);
    }
    return catalogue;
}

// A good that the table does not name keeps the steps of its template.
void SetSteps(const auto& catalogue, const auto& table) {
    // All clearing comes before the first step is added: a good with three rows, cleared row by
    // row, would keep only its last step.
    for (const auto& row : table) catalogue.At(row.key)->ResetLevelInfos();
    for (const auto& row : table) catalogue.At(row.key)->AddLevelInfo(row.step);
}

void PushOwnedLevels(const auto& catalogue, const auto& inventory) {
    // Null until ProcInit has made the inventory.
    if (!inventory) return;
    // A good that is not owned keeps the level last applied to it; nothing here sets it back to 0.
    for (const auto& [key, definition] : catalogue) {
        if (const auto owned = inventory->GetItemByModelKey(key)) definition->set_upgradeLevel(owned->upgradeLevel);
    }
}

}  // namespace

const OrderedMap<WeaponInfo*>& ItemManager::sellWeapons() {
    PushOwnedLevels(_sellWeapons, ownedWeapons);
    return _sellWeapons;
}

const OrderedMap<SoldierInfo*>& ItemManager::sellSoldiers() {
    PushOwnedLevels(_sellSoldiers, ownedSoldiers);
    return _sellSoldiers;
}

Routine ItemManager::ProcInit() {
    _sellWeapons = LoadCatalogue<WeaponInfo>(kWeaponFolder, kWeaponKeys);
    co_await Seconds(kStagePause);
    _sellSoldiers = LoadCatalogue<SoldierInfo>(kSoldierFolder, kSoldierKeys);
    co_await Seconds(kStagePause);
    // Steps go in before the inventories, because set_upgradeLevel leaves the stats alone for a
    // level above the number of steps.
    SetSteps(_sellWeapons, kWeaponSteps);
    co_await Seconds(kStagePause);
    SetSteps(_sellSoldiers, kSoldierSteps);
    co_await Seconds(kStagePause);

    // Hand slots and members refer to owned weapons, so those load first.
    ownedWeapons = std::make_shared<OwnedWeapons>(true);
    co_await Seconds(kStagePause);
    equipedWeapons = std::make_shared<EquipedWeapons>(true);
    co_await Seconds(kStagePause);
    ownedSoldiers = std::make_shared<OwnedSoldiers>(true);
    co_await Seconds(kStagePause);
    deployedSoldiers = std::make_shared<DeployedSoldiers>();
    co_await Seconds(kStagePause);
    purchasedItems = std::make_shared<PurchasedItems>();
    co_await Seconds(kStagePause);
}

std::shared_ptr<EquipedWeapons> ItemManager::GetExtraEquipedWeapons(const std::vector<std::string>& weaponNames,
                                                                    const std::vector<int>& ammos) {
    auto hands = std::make_shared<EquipedWeapons>(false);
    for (int slot = 0; slot < EquipedWeapons::kSlotCount && slot < std::ssize(weaponNames); ++slot) {
        // Ids count from 1, slots from 0. Names beyond kSlotCount are ignored, but a filled slot
        // without an ammo count throws.
        const auto weapon = std::make_shared<OwnedWeapons::Item>(slot + 1, weaponNames[slot], ammos.at(slot), 0);
        hands->list[slot] = std::make_shared<EquipedWeapons::Item>(slot, weapon);
    }
    return hands;
}

std::shared_ptr<OwnedSoldiers> ItemManager::GetExtraOwnedSoldiers(const std::vector<std::string>& soldierNames,
                                                                  const std::vector<std::string>& weaponNames) {
    auto squad = std::make_shared<OwnedSoldiers>(false);
    for (int i = 0; i < std::ssize(soldierNames); ++i) {
        const int idx = i + 1;
        OwnedWeapons::ItemPtr weapon;
        // With Rebel1 and Soldier1_1 but only "arms@smg", Rebel1 gets the gun and Soldier1_1 a
        // null weapon.
        if (i < std::ssize(weaponNames) && !weaponNames[i].empty()) {
            weapon = std::make_shared<OwnedWeapons::Item>(idx, weaponNames[i], kLentSquadAmmo, 0);
        }
        const std::string& label = sellSoldiers().At(soldierNames[i])->m_label;
        squad->list[idx] = std::make_shared<OwnedSoldiers::Item>(idx, soldierNames[i], label, 0, 0, weapon);
        squad->list[idx]->selected1 = true;
    }
    return squad;
}

}  // namespace dusk
