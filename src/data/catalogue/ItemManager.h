#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/OrderedMap.h"
#include "data/catalogue/SoldierInfo.h"
#include "data/catalogue/WeaponInfo.h"
#include "data/player/DeployedSoldiers.h"
#include "data/player/EquipedWeapons.h"
#include "data/player/OwnedSoldiers.h"
#include "data/player/OwnedWeapons.h"
#include "data/player/PurchasedItems.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace dusk {

// The catalogues of goods and the player's inventories. Every reader of a key gets the same definition, which lives as
// long as the process and on which the level last applied wins.
class ItemManager : public Component {
public:
    // A template's path is its folder and its key.
    static constexpr const char* kWeaponFolder = "Prefabs/Weapons/";
    static constexpr const char* kSoldierFolder = "Prefabs/Soldiers/";

    static inline std::shared_ptr<OwnedWeapons> ownedWeapons;
    static inline std::shared_ptr<OwnedSoldiers> ownedSoldiers;
    static inline std::shared_ptr<PurchasedItems> purchasedItems;

    // Reached through PersistentData::itemManager.
    std::shared_ptr<EquipedWeapons> equipedWeapons;
    std::shared_ptr<DeployedSoldiers> deployedSoldiers;

    // The catalogues in shop order. Each read first applies the owned levels to the definitions of owned goods.
    static const OrderedMap<WeaponInfo*>& sellWeapons();
    static const OrderedMap<SoldierInfo*>& sellSoldiers();

    // One definition, at whatever level it has. Throws for an unknown key.
    static WeaponInfo* WeaponDefinition(std::string_view modelKey) { return _sellWeapons.At(modelKey); }
    static SoldierInfo* SoldierDefinition(std::string_view soldierKey) { return _sellSoldiers.At(soldierKey); }

    // Loads the catalogues and then the inventories, a stage at a time.
    Routine ProcInit();

    // Hand slots and a squad for a phase to lend. Nothing of them is ever saved.
    static std::shared_ptr<EquipedWeapons> GetExtraEquipedWeapons(const std::vector<std::string>& weaponNames,
                                                                  const std::vector<int>& ammos);
    // A member whose weapon name is empty or missing carries his basic weapon.
    static std::shared_ptr<OwnedSoldiers> GetExtraOwnedSoldiers(const std::vector<std::string>& soldierNames,
                                                                const std::vector<std::string>& weaponNames);

private:
    static inline OrderedMap<WeaponInfo*> _sellWeapons;
    static inline OrderedMap<SoldierInfo*> _sellSoldiers;
};

}  // namespace dusk
