/*
 * Sells grenades one at a time and armour in layers of 100, both for gold. The row's name decides
 * which stock, price and description apply. ShowSelected writes the price on the button, and the
 * click passes that same number to BuyItem, so the player pays what was shown.
 */
#include "menus/ShopItemsUI1.h"

#include "data/player/PersistentData.h"
#include "menus/Payment.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace dusk {
namespace {

constexpr int kArmorLayer = 100;

bool IsGrenade(const ShopPage::Row& row) { return row.m_name == "grenade"; }

int& StockOf(const ShopPage::Row& row) {
    return IsGrenade(row) ? PersistentData::ownedBombCount : PersistentData::armorCapacity;
}

}  // namespace

void ShopItemsUI1::Wake() {
    ShopPage::Wake();
    m_btnBuy1->OnClick({this, [this] { BuyItem(m_btnBuy1->m_btnVal1->m_intVal1, kInGold); }});
}

void ShopItemsUI1::AddItems() {
    m_gripSlide1->ResetItems(false);
    SetItem(m_gripSlide1->AddItem1("grenade", {}, imgGrenade, "label_grenade"));
    SetItem(m_gripSlide1->AddItem1("armor", {}, imgArmor, "label_armor"));
}

void ShopItemsUI1::SetItem(Row& item) { item.set_BoughtText(FormatAmount(StockOf(item))); }

int ShopItemsUI1::ArmorPrice(int capacity) {
    // Part of a layer does not raise the price. Capacities 0 and 100 cost 100 and 150 gold; at 200
    // the factor 22.5 is cut to 22, giving 220.
    const int layers = std::max(capacity, 0) / kArmorLayer;
    return SaturatingMultiply(10, Truncate(10 * std::pow(1.5f, float(layers))));
}

void ShopItemsUI1::ShowSelected(Row& row) {
    m_btnBuy1->m_btnVal1->SetIntVal(IsGrenade(row) ? kGrenadePrice : ArmorPrice(PersistentData::armorCapacity));
    m_TextAbout->SetText(IsGrenade(row) ? "shop_about_grenade" : "shop_about_armor");
}

void ShopItemsUI1::BuyItem(int costD, std::string_view kind1) {
    Row* row = RowToActOn();
    if (!row || !Pay(kind1, costD)) return;

    StockOf(*row) = SaturatingAdd(StockOf(*row), IsGrenade(*row) ? 1 : kArmorLayer);
    SetItem(*row);
    // The next layer of armour costs more, so the button needs its new price before another click.
    ShowSelected(*row);
    PersistentData::SaveBasicData();
}

}  // namespace dusk
