#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace dusk {

// The currency packs on offer: the regular table, or the sale table while k1 holds its code.
class PurchaseItems {
public:
    struct Item {
        struct ItemData {
            std::string originalPID;  // the pack whose price is struck through; may be empty
            std::string pID;
            std::string discount;  // the badge; may be empty
        };

        int kind = kMoney;
        int value = 0;

        // From the table in force now. An amount that it lacks is priced as its last row.
        ItemData GetData() const;
        static std::string GetCostString(const std::string& id);

        bool isFree() const { return productID() == "ad1"; }
        std::string productID() const { return GetData().pID; }
        std::string originalPID() const { return GetData().originalPID; }
        std::string discount() const { return GetData().discount; }
        std::string valueText() const;
        std::string costText() const { return GetCostString(productID()); }
        std::string originalCostText() const { return GetCostString(originalPID()); }
    };

    static constexpr int kMoney = 0, kGold = 1;

    static inline std::vector<Item> moneys, golds, totalList;
    static inline std::string k1, k2;  // remote settings
    static inline bool isSet = false;

    // Raised after each SetData, since the table in force may have changed with it.
    static inline Event<> onSet;

    static bool isSaleInForce();
    static void SetData();
    static void AddMoney(int value);
    static void AddGold(int value);
};

}  // namespace dusk
