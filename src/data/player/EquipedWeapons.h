#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/player/OwnedWeapons.h"

namespace dusk {

// The two hand slots, 0 and 1. Slots that were not loaded (a phase's loan) are never saved.
class EquipedWeapons {
public:
    struct Item {
        // State of one play; never saved.
        struct Play {
            void Init() { m_ammoRemain = 0; }

            int m_ammoRemain = 0;  // rounds in the magazine
        };

        Item(int location, OwnedWeapons::ItemPtr ow)
            : owIdx(ow->idx), equipedLocation(location), m_oWeapon(std::move(ow)) {}

        int owIdx;
        int equipedLocation;
        OwnedWeapons::ItemPtr m_oWeapon;
        Play play;
    };
    using ItemPtr = std::shared_ptr<Item>;

    struct SaveItems {
        static constexpr const char* kClassName = "EquipedWeapons+SaveItems";

        int owIdx = 0;
        int equipedLocation = 0;

        void VisitMembers(auto visit) {
            visit("owIdx", owIdx);
            visit("equipedLocation", equipedLocation);
        }
    };

    static constexpr int kSlotCount = 2;

    explicit EquipedWeapons(bool isLoad);

    // Puts the weapon into the slot and saves it. Null empties the slot; a lent or temporary weapon changes nothing.
    void Modify(int equipedLocation, const OwnedWeapons::ItemPtr& ow);
    // Throws when the slot is empty.
    void Delete(int equipedLocation);
    void DeleteAll();

    // Null for an empty slot.
    ItemPtr GetItem(int equipedLocation) const;
    int ContainWeaponCount(std::string_view modelKey) const;

    static SaveItems GetSaveItems(const Item& ew) { return {ew.owIdx, ew.equipedLocation}; }
    std::string GetFilesEncString() const;
    std::string GetSaveItemsListEncString() const;

    std::string tableFile;  // empty for a collection that is never saved
    std::map<int, ItemPtr> list;
    std::map<int, std::string> Files;

private:
    void LoadData();
};

}  // namespace dusk
