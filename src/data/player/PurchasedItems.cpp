/*
 * Keeps the purchase log in memory by index and rewrites it as one record after each addition. The
 * constructor reads the table's file name from PersistentData::serialData, so that service must be
 * set before a log is built. Loading and saving convert between the map and the flat list that is
 * stored.
 */
#include "data/player/PurchasedItems.h"

#include "data/player/PersistentData.h"
#include "data/saves/SerialData1.h"
#include "platform/core/Calendar.h"
#include "platform/core/Numbers.h"

namespace dusk {

PurchasedItems::PurchasedItems() : tableFile(PersistentData::serialData->saveFileTable.purchasedItems) { LoadData(); }

void PurchasedItems::LoadData() {
    const SaveItems record = PersistentData::serialData->DecFile<SaveItems>(tableFile).value_or(SaveItems());
    // Keyed by the stored index, so of two items with the same index the later one stays.
    for (const Item& item : record.list) list[item.index] = item;
}

const PurchasedItems::Item* PurchasedItems::Add(PurchaseMediumEnum medium, const std::string& productID,
                                                const std::string& transactionID, const std::string& receipt,
                                                const std::string& etc1, const std::string& etc2) {
    if (medium == PurchaseMediumEnum::ad1 || productID.find("ad1") != std::string::npos) return nullptr;

    // One above the highest index: a log holding 1, 2 and 5 continues with 6.
    const int index = list.empty() ? 1 : SaturatingAdd(list.rbegin()->first, 1);
    const char* mediumName = medium == PurchaseMediumEnum::OneStore ? "OneStore" : "EngineStore";
    list[index] = {index, Calendar::Now().Text(), productID, mediumName, transactionID, receipt, etc1, etc2};
    Save();

    PersistentData::p_c1 = SaturatingAdd(PersistentData::p_c1, 1);
    PersistentData::SaveBasicData();
    // Map entries do not move, so the pointer stays good as later purchases are added.
    return &list[index];
}

void PurchasedItems::Save() const { PersistentData::serialData->EncFile(tableFile, GetSaveItems()); }

PurchasedItems::SaveItems PurchasedItems::GetSaveItems() const {
    SaveItems record;
    for (const auto& [index, item] : list) record.list.push_back(item);
    return record;
}

std::string PurchasedItems::GetSaveItemsEncString() const {
    return PersistentData::serialData->EncString(GetSaveItems());
}

}  // namespace dusk
