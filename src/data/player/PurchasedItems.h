#pragma once

#include <map>
#include <string>
#include <vector>

namespace dusk {

enum class PurchaseMediumEnum { EngineStore = 0, OneStore = 1, ad1 = 20 };

// The log of currency packs bought, kept as one record.
class PurchasedItems {
public:
    struct Item {
        static constexpr const char* kClassName = "PurchasedItems+SaveItems+Item";

        int index = 0;
        std::string date1;  // "yyyy-MM-dd HH:mm:ss"
        std::string productID;
        std::string medium;  // the name of a PurchaseMediumEnum value
        std::string transactionID;
        std::string receipt;
        std::string etc1;
        std::string etc2;

        void VisitMembers(auto visit) {
            visit("index", index);
            visit("date1", date1);
            visit("productID", productID);
            visit("medium", medium);
            visit("transactionID", transactionID);
            visit("receipt", receipt);
            visit("etc1", etc1);
            visit("etc2", etc2);
        }
    };

    struct SaveItems {
        static constexpr const char* kClassName = "PurchasedItems+SaveItems";

        std::vector<Item> list;

        void VisitMembers(auto visit) { visit("list", list); }
    };

    // Loads the log.
    PurchasedItems();

    // Logs a purchase, and saves the log and the basic record. A pack granted for an advert is not logged: null.
    const Item* Add(PurchaseMediumEnum medium, const std::string& productID, const std::string& transactionID,
                    const std::string& receipt, const std::string& etc1, const std::string& etc2);
    void Save() const;

    SaveItems GetSaveItems() const;
    std::string GetSaveItemsEncString() const;

    std::string tableFile;
    std::map<int, Item> list;  // by index

private:
    void LoadData();
};

}  // namespace dusk
