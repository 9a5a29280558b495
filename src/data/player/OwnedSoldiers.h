#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/player/EquipedWeapons.h"
#include "data/player/OwnedWeapons.h"

namespace dusk {

class SoldierInfo;

// The recruited squad members. It saves only the members that it holds, and only when it was loaded.
class OwnedSoldiers {
public:
    class Item {
    public:
        // Throws when the catalogue lacks the soldier key.
        Item(int key, std::string soldier, std::string displayName, int experience, int level,
             OwnedWeapons::ItemPtr weapon);

        // The shared definition, with this member's level applied to it.
        SoldierInfo* sInfo() const;
        // The member's template.
        std::shared_ptr<const Template> gObject() const;

        int ownedWeaponIdx() const { return m_ownedWeapon ? m_ownedWeapon->idx : 0; }

        // The weapon that he fights with, as hand slot 0. It is kept until he carries another model.
        EquipedWeapons::ItemPtr equipedWeapon();

        int idx;
        bool selected1 = false;  // marked for the next play; not saved
        std::string soldierKey;
        std::string name;
        int xp;
        int upgradeLevel;
        OwnedWeapons::ItemPtr m_ownedWeapon;  // null: his basic weapon

    private:
        EquipedWeapons::ItemPtr m_equipedWeapon;
    };
    using ItemPtr = std::shared_ptr<Item>;

    struct SaveItems {
        static constexpr const char* kClassName = "OwnedSoldiers+SaveItems";

        int idx = 0;
        std::string soldierKey;
        int ownedWeaponIndex = 0;
        std::string name;
        int xp = 0;
        int upgradeLevel = 0;

        void VisitMembers(auto visit) {
            visit("idx", idx);
            visit("soldierKey", soldierKey);
            visit("ownedWeaponIndex", ownedWeaponIndex);
            visit("name", name);
            visit("xp", xp);
            visit("upgradeLevel", upgradeLevel);
        }
    };

    explicit OwnedSoldiers(bool isLoad);

    // Recruits a member and saves him. An ownedWeaponIndex of 0 leaves him his basic weapon.
    ItemPtr Add(const std::string& soldierKey, const std::string& name, int xp, int ownedWeaponIndex);
    // Saves the member's current values.
    void Modify(const ItemPtr& os);
    void Delete(int idx);
    void DeleteAll();

    // Null when there is none.
    ItemPtr GetItemByModelKey(std::string_view soldierKey) const;
    bool ContainSoldier(std::string_view soldierKey) const { return GetItemByModelKey(soldierKey) != nullptr; }
    // How many members carry an owned weapon of that model.
    int ContainWeaponCount(std::string_view modelKey) const;

    static SaveItems GetSaveItems(const Item& os);
    std::string GetFilesEncString() const;
    std::string GetSaveItemsListEncString() const;

    std::string tableFile;  // empty for a collection that is never saved
    std::map<int, ItemPtr> list;
    std::map<int, std::string> Files;

private:
    void LoadData();
};

}  // namespace dusk
