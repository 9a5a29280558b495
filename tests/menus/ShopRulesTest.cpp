/*
 * Checks the shop's arithmetic and its refusals. The price and pack tests call the menu classes
 * directly, while the ShopRules tests drive a running game with text commands, ask WasRefused
 * after the forbidden ones, and read the outcome back from the state or from a label.
 */
#include "menus/EquipmentMemberUI.h"
#include "menus/EquipmentPlayerUI.h"
#include "menus/Payment.h"
#include "menus/PurchaseItems.h"
#include "menus/ShopItemsUI1.h"
#include "menus/ShopMemberUI1.h"
#include "menus/ShopWeaponUI1.h"
#include "support/ShopTest.h"

namespace dusk {
namespace {

using Json = nlohmann::json;
using ShopRules = ShopTest;

// The rows fit 100 times 1.5 for each full hundred of capacity, cut to a multiple of ten: 600
// gives 1139 and so 1130. Negative capacity counts as none, and 4200 would give about 2.5 billion,
// so the price stops at the int limit.
TEST(ArmorPrice, GrowsByHalfWithEachLayerAndSaturates) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::pair<int, int> prices[] = {{-100, 100}, {0, 100},     {199, 150},    {200, 220},
                                          {600, 1130}, {1000, 5760}, {4200, kMost}, {kMost, kMost}};
    for (const auto& [capacity, price] : prices) EXPECT_EQ(ShopItemsUI1::ArmorPrice(capacity), price) << capacity;
}

TEST(Packs, TheSwitchValueChoosesTheTable) {
    const auto describe = [](const PurchaseItems::Item& pack) {
        return std::vector{pack.valueText(), pack.costText(), pack.discount(), pack.originalCostText()};
    };
    using Texts = std::vector<std::string>;
    PurchaseItems::k1 = "b1d05c8a";
    PurchaseItems::SetData();
    EXPECT_EQ(PurchaseItems::totalList.size(), 16u);
    EXPECT_EQ(describe(PurchaseItems::golds.at(4)), (Texts{"2,000", "$4.99", "50% off", "$9.99"}));
    EXPECT_EQ(describe({PurchaseItems::kGold, 220}), (Texts{"220", "$39.99", "60% off", "$99.99"}));

    PurchaseItems::k1 = "other";
    PurchaseItems::SetData();
    // SetData replaces the list rather than adding to it: 20 entries now, not 16 + 20.
    EXPECT_EQ(PurchaseItems::totalList.size(), 20u);
    EXPECT_EQ(PurchaseItems::moneys.at(0).productID(), "ad1");
    EXPECT_EQ(describe(PurchaseItems::moneys.at(2)), (Texts{"220,000", "$1.99", "", ""}));
}

TEST_F(ShopRules, WhatIsLockedOwnedOrNotSelectedIsRefused) {
    // Ample funds, so that a refusal below cannot be for want of money.
    Fund(9'000'000, 9000);
    Do("recruit Rebel1\ntap Shop\ntap Harvester");
    // Taken after the recruit, so the comparison at the end covers just the refused actions.
    const Json before = Do("state");
    auto& weapons = Find<ShopWeaponUI1>();
    auto& members = Find<ShopMemberUI1>();
    weapons.BuyItem(ShopWeaponUI1::kWeapon, kInMoney);
    EXPECT_TRUE(WasRefused());
    weapons.BuyItem(ShopWeaponUI1::kAmmo, "");
    EXPECT_TRUE(WasRefused());
    weapons.m_gripSlide1->UnSelectItem(weapons.m_selectedSlideIndex);
    Do("tap BtnBuyGold");
    EXPECT_TRUE(WasRefused());

    Do("tap Squads");
    members.BuyItem(kInGold);
    EXPECT_TRUE(WasRefused());
    members.m_gripSlide1->UnSelectItem(0);
    Do("tap Upgrade");
    EXPECT_TRUE(WasRefused());

    Do("tap Items");
    auto& items = Find<ShopItemsUI1>();
    items.m_gripSlide1->UnSelectItem(items.m_selectedSlideIndex);
    Do("tap Buy");
    EXPECT_TRUE(WasRefused());

    Do("tap Equipment");
    Find<EquipmentUI>().m_gripSlide1->UnSelectItem(0);
    for (const char* taps : {"tap BtnEquip2", "tap Squads\ntap Equip"}) {
        Do(taps);
        EXPECT_TRUE(WasRefused()) << taps;
    }
    EXPECT_EQ(Do("state"), before);
}

TEST_F(ShopRules, EachCopyOfAWeaponServesOneHolder) {
    // Follows the free copies of arms@smg: 0 with one in the second hand, still 0 when the copy
    // the player removed is equipped under Squads, 1 after the first Button2, and 2 once the
    // player's first hand holds the revolver.
    const auto freeCopies = [&] { return TextOf("arms@smg/TxtBought"); };
    Do("give arms@revolver\nrecruit Rebel1\ntap Equipment\ntap BtnEquip1");
    EXPECT_TRUE(WasRefused()) << "that hand holds one already";
    Do("tap BtnEquip2");
    EXPECT_EQ(freeCopies(), "0");
    Do("tap Squads\ntap Equip");
    EXPECT_TRUE(WasRefused());

    Do("tap Player\ntap Remove\ntap Remove");
    EXPECT_FALSE(WasRefused()) << "an empty hand is left in silence";
    Do("tap Squads\ntap Equip");
    EXPECT_EQ(freeCopies(), "0");
    Do("tap 'Old Marshal'\ntap Equip");
    EXPECT_TRUE(WasRefused()) << "it is his basic weapon";

    Do("tap Button2");
    EXPECT_EQ(freeCopies(), "1");
    Do("tap Button2");
    EXPECT_TRUE(WasRefused());
    Do("tap Player\ntap BtnEquip1");
    EXPECT_EQ(freeCopies(), "2");
    EXPECT_EQ(Do("state")["hands"], Json({"arms@revolver", nullptr}));
}

}  // namespace
}  // namespace dusk
