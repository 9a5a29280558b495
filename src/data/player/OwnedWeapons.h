#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace dusk {

class Template;
class WeaponInfo;

// The weapon inventory: one item per model. It saves only the items that it holds, and only when it was loaded, so a
// lent or temporary weapon may be passed to Modify and never reaches a file.
class OwnedWeapons {
public:
    struct Item {
        // Each form throws "OwnedWeapon error" for a bad key or a missing model.
        Item(int key, std::string model, int reserve, int copies, int level);
        Item(int key, std::string model, int reserve, int level);
        Item(int key, const WeaponInfo* winfo, int reserve, int level);
        Item(std::string model, int reserve, int level);  // a temporary item, with idx 0

        // The shared definition, with this item's level applied to it.
        WeaponInfo* wInfo() const;
        // The model's template.
        std::shared_ptr<const Template> gObject() const;

        int idx = 0;
        std::string modelKey;
        int ammo = 0;  // reserve rounds, outside the magazine
        int count = 1;
        int upgradeLevel = 0;
    };
    using ItemPtr = std::shared_ptr<Item>;

    struct SaveItems {
        static constexpr const char* kClassName = "OwnedWeapons+SaveItems";

        int idx = 0;
        std::string modelKey;
        int ammo = 0;
        int count = 0;
        int upgradeLevel = 0;

        void VisitMembers(auto visit) {
            visit("idx", idx);
            visit("modelKey", modelKey);
            visit("ammo", ammo);
            visit("count", count);
            visit("upgradeLevel", upgradeLevel);
        }
    };

    explicit OwnedWeapons(bool isLoad);

    // Adds one copy with that reserve, and saves it.
    ItemPtr Add(const WeaponInfo* wInfo, int ammo);
    // Saves the item's current values.
    void Modify(const ItemPtr& ow);
    void Delete(int idx);
    void DeleteAll();

    // Null when there is none.
    ItemPtr GetItem(int idx) const;
    ItemPtr GetItemByModelKey(std::string_view modelKey) const;

    bool Holds(const ItemPtr& ow) const { return ow && GetItem(ow->idx) == ow; }

    static SaveItems GetSaveItems(const Item& ow);
    std::string GetFilesEncString() const;
    std::string GetSaveItemsListEncString() const;

    std::string tableFile;  // empty for a collection that is never saved
    std::map<int, std::string> Files;
    std::map<int, ItemPtr> list;

private:
    void LoadData();
};

}  // namespace dusk
