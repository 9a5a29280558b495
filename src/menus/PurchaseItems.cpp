/*
 * Fills the lists of currency packs and works out the price, badge and struck-through price of
 * each. SetData builds the lists from the table in force, but an Item keeps just its currency and
 * amount, and looks up its row again at each question. A change of k1 thus alters the prices at
 * once, while the amounts on offer wait for the next SetData.
 */
#include "menus/PurchaseItems.h"

#include <algorithm>
#include <span>

#include "platform/core/Strings.h"

namespace dusk {
namespace {

// While k1 equals this text the sale table applies.
constexpr const char* kSaleCode = "b1d05c8a";
constexpr int kMoneyPerGold = 1000;

struct PackRow {
    int gold;
    std::string_view price = {};  // dollars; none for the pack that an advert pays for
    std::string_view discount = {};
    std::string_view originalPrice = {};
};

// clang-format off
constexpr PackRow kRegularPacks[] = {
    {    5},
    {  100,  "0.99"},
    {  220,  "1.99"},
    {  350,  "2.99"},
    {  900,  "4.99"},
    { 2000,  "9.99"},
    { 4300, "19.99"},
    { 9000, "39.99"},
    {12000, "49.99"},
    {30000, "99.99"},
};
constexpr PackRow kSalePacks[] = {
    {    5},
    {  100,  "0.99"},
    {  350,  "1.99", "33%",  "2.99"},
    {  900,  "2.99", "40%",  "4.99"},
    { 2000,  "4.99", "50%",  "9.99"},
    { 4300,  "9.99", "50%", "19.99"},
    {12000, "19.99", "60%", "49.99"},
    {30000, "39.99", "60%", "99.99"},
};
// clang-format on

std::span<const PackRow> TableInForce() {
    if (PurchaseItems::isSaleInForce()) return kSalePacks;
    return kRegularPacks;
}

// A product is known by its currency and its price: "gold_4.99".
std::string ProductId(int kind, std::string_view price) {
    // A row without a price gives an empty id, which GetCostString in turn shows as no cost.
    if (price.empty()) return "";
    return (kind == PurchaseItems::kGold ? "gold_" : "money_") + std::string(price);
}

}  // namespace

PurchaseItems::Item::ItemData PurchaseItems::Item::GetData() const {
    const auto table = TableInForce();
    // The tables are in gold, so a money pack is matched in thousands. In the sale, 900000 money
    // meets the row of 900 and gives "money_2.99", with "money_4.99" struck through and "40% off".
    const int unit = kind == kGold ? 1 : kMoneyPerGold;
    const auto found = std::ranges::find(table, value, [unit](const PackRow& row) { return row.gold * unit; });
    const PackRow& row = found == table.end() ? table.back() : *found;
    return {.originalPID = ProductId(kind, row.originalPrice),
            .pID = row.price.empty() ? "ad1" : ProductId(kind, row.price),
            .discount = row.discount.empty() ? "" : std::string(row.discount) + " off"};
}

std::string PurchaseItems::Item::GetCostString(const std::string& id) {
    // "gold_4.99" becomes "$4.99"; "ad1" has no underscore and gives an empty text.
    const size_t joint = id.find('_');
    return joint == std::string::npos ? "" : "$" + id.substr(joint + 1);
}

std::string PurchaseItems::Item::valueText() const { return FormatAmount(value); }

bool PurchaseItems::isSaleInForce() { return k1 == kSaleCode; }

void PurchaseItems::SetData() {
    // The vectors are emptied in place, so references to them, such as the one a PackPage holds,
    // stay good.
    moneys.clear();
    golds.clear();
    totalList.clear();
    for (const PackRow& row : TableInForce()) AddMoney(row.gold * kMoneyPerGold);
    for (const PackRow& row : TableInForce()) AddGold(row.gold);
    isSet = true;
    // Raised last, so that listeners find the new lists complete and isSet true.
    onSet();
}

void PurchaseItems::AddMoney(int value) {
    // totalList gets a copy, so a later change to one entry does not reach the other.
    totalList.push_back(moneys.emplace_back(Item{.kind = kMoney, .value = value}));
}

void PurchaseItems::AddGold(int value) { totalList.push_back(golds.emplace_back(Item{.kind = kGold, .value = value})); }

}  // namespace dusk
