/*
 * Shops by tapping through the menus and checks the purse, the texts on screen and what has been
 * saved. A typical test sets cash and gold with Fund, taps, compares purse() with the expected
 * pair and then reads StateAfterRestart to see that the result was stored. Grants from adverts and
 * stores arrive with a delay, so the tests wait before they read the purse, or look earlier on
 * purpose to catch a grant still under way. Adverts are steered by commands, while store purchases
 * and remote answers are fed in by direct calls.
 */
#include "menus/AddRemainPlayUI1.h"
#include "menus/PackPage.h"
#include "menus/ShopWeaponUI1.h"
#include "menus/UpgradeWeaponUI.h"
#include "platform/services/RemoteSettings.h"
#include "support/ShopTest.h"

namespace dusk {
namespace {

using Json = nlohmann::json;
using ShopJourney = ShopTest;

TEST_F(ShopJourney, AWeaponIsBoughtLoadedUpgradedAndEquipped) {
    const WeaponInfo& carbine = *ItemManager::WeaponDefinition("arms@carbine");
    Fund(1'000'000, 5000);
    Do("tap Shop\ntap 'Nightjar Carbine'");
    EXPECT_TRUE(Shows("Unlock at level " + std::to_string(carbine.m_sellableLevel)));
    for (const char* tap : {"tap BtnBuyCash", "tap BtnAmmo", "tap BtnUpgrade"}) EXPECT_TRUE(Refuses(tap)) << tap;

    Do("tap BtnBuyGold\ntap BtnBuyCash\ntap Ammo");  // gold passes the lock, and owning one lifts it
    // One carbine was paid in gold and the second in cash. The tap on Ammo costs 30 times
    // m_AmmoMoney, and brings the 90 rounds that the ammunition check below adds to two basic
    // loads.
    const Purse left{1'000'000 - carbine.m_money - carbine.m_AmmoMoney * 30, 5000 - carbine.m_gold};
    EXPECT_EQ(purse(), left);
    EXPECT_EQ(TextOf("arms@carbine/TxtBought"), "2");
    EXPECT_EQ(Weapon("arms@carbine")->ammo, 2 * carbine.m_basicAmmo + 90);

    Do("tap Upgrade");
    EXPECT_EQ(TextOf("TextDamageUp"), "+ 8");
    EXPECT_FALSE(Shows("+ 0"));
    Do("tap 140,000\ntap 200\ntap 350\ntap 550\ntap 800");
    // The first step costs 140,000 in cash and the other four cost 200 + 350 + 550 + 800 = 1900 in
    // gold. These five steps are the level 5 found after the restart.
    EXPECT_EQ(purse(), Purse(left.first - 140'000, left.second - 1900));
    EXPECT_TRUE(Refuses("tap Upgrade")) << "there is no sixth step";
    Do("key Escape");
    EXPECT_EQ(TextOf("TextClip"), "42");

    Do("tap Equipment\ntap 'Nightjar Carbine'\ntap BtnEquip2");
    const Json saved = StateAfterRestart();
    EXPECT_EQ(saved["hands"], Json({"arms@smg", "arms@carbine"}));
    // Comparing the whole list with the running game also catches a weapon field that was changed
    // in memory but not saved.
    EXPECT_EQ(saved["weapons"], Do("state")["weapons"]);
    EXPECT_EQ(saved["weapons"][1]["upgradeLevel"], 5);
    EXPECT_EQ(Purse(saved["record"]["money"], saved["record"]["gold"]), purse());
}

TEST_F(ShopJourney, AMemberIsRecruitedOnceUpgradedAndArmed) {
    Fund(100'000, 0);
    Do("tap Shop\ntap Squads");
    EXPECT_TRUE(Shows("Old Marshal")) << "his basic weapon";
    EXPECT_TRUE(Refuses("tap Upgrade"));
    Do("tap Recruit");
    EXPECT_TRUE(Refuses("tap Recruit"));

    Do("tap Upgrade");
    EXPECT_EQ(TextOf("TextSkillUp"), "+ 4");
    Do("tap 35,000\ntap Equipment\ntap Squads\ntap Equip");
    EXPECT_EQ(Member("Rebel1")->m_ownedWeapon, Weapon("arms@smg"));

    const Json saved = StateAfterRestart();
    // The list must match exactly, so it also shows that the refused second recruiting added no
    // double entry.
    EXPECT_EQ(saved["soldiers"], Json::parse(R"([{"soldierKey": "Rebel1", "upgradeLevel": 1}])"));
    EXPECT_EQ(saved["record"]["money"], 100'000 - ItemManager::SoldierDefinition("Rebel1")->m_money - 35'000);
}

TEST_F(ShopJourney, GrenadesAndArmourAreSoldForGold) {
    // The 255 gold are just enough for one grenade and two purchases of armour, as the saved
    // record ends at 0.
    Fund(0, 255);
    Do("set ownedBombCount 0\ntap Shop\ntap Items\ntap Buy\ntap Armor\ntap Buy\ntap Buy");
    EXPECT_TRUE(Shows("220"));

    const Json record = StateAfterRestart()["record"];
    EXPECT_EQ(record["gold"], 0);
    EXPECT_EQ(record["ownedBombCount"], 1);
    EXPECT_EQ(record["armorCapacity"], 200);
}

TEST_F(ShopJourney, EveryShortfallChangesNothingAndOffersThePacks) {
    struct Case {
        const char* taps;
        bool isGold;
    };
    // Too little for anything tried below: the cheapest gold price among the cases is already 5.
    Fund(10, 4);
    Do("set remainPlayCount 2\ntap Shop");
    const Json before = Do("state");
    // Each case begins by tapping a page of its own, which leads away from the pack page that the
    // case before it ended on.
    for (const auto [taps, isGold] :
         {Case{"tap Weapons\ntap BtnBuyCash", false}, Case{"tap Weapons\ntap BtnBuyGold", true},
          Case{"tap Weapons\ntap Ammo", false}, Case{"tap Weapons\ntap Upgrade\ntap BtnBuyGold", true},
          Case{"tap Squads\ntap BtnBuyCash", false}, Case{"tap Items\ntap Buy", true},
          Case{"tap Equipment\ntap BtnRemainPlay\ntap 'Pay Gold 5'", true}}) {
        SCOPED_TRACE(taps);
        Do(taps);
        EXPECT_TRUE(
            Shows(isGold ? "Gold is not Sufficient.\n\nBuy more golds?" : "Cash is not Sufficient.\n\nBuy more cash?"));
        Do("tap Yes");
        EXPECT_TRUE(isGold ? IsOpen<ShopGoldUI1>() : IsOpen<ShopMoneyUI1>());
        // Neither the question nor the panel that raised it may stay open over the packs, or the
        // taps of the next case would meet it.
        EXPECT_FALSE(UIManager::m_OpenedMenu);
    }
    Do("tap Weapons\ntap BtnBuyCash\ntap No");
    EXPECT_TRUE(IsOpen<ShopWeaponUI1>());
    // Compares the complete state with the one taken before the first case, so a charge or an item
    // slipped in by any of the refused purchases would show.
    EXPECT_EQ(Do("state"), before);
}

TEST_F(ShopJourney, HoweverAnUpgradePanelIsLeftItsPageComesBack) {
    Do("tap Shop");
    for (const char* way :
         {"tap Close", "tap BtnOption\nkey Escape", "tap Items\ntap Weapons", "tap Equipment\ntap Shop"}) {
        // Relies on the weapon page being in front, which is what the previous round has just
        // checked.
        Do("tap Upgrade");
        Do(way);
        EXPECT_TRUE(IsOpen<ShopWeaponUI1>()) << way;
        EXPECT_FALSE(IsOpen<UpgradeWeaponUI>()) << way;
    }
}

TEST_F(ShopJourney, OnlyAFinishedAdvertPaysTheFreePack) {
    Fund(0, 0);
    Do("tap BtnAddGold");
    // Each kind of failure is followed by a second of waiting, so that a grant given by mistake
    // would have time to arrive before the purse is checked.
    for (const std::string end : {"skipped", "failed", "none"}) Do("ads " + end + "\ntap 'Watching Ads'\nwait 1");
    Do("until text 'Unable to watch ads. Please try again in a few minutes.' 1\ntap Confirm");
    EXPECT_EQ(purse(), Purse(0, 0));

    Do("ads finished\nwait 1\ntap 'Watching Ads'\nwait 1\ntap Cash\ntap 'GET MORE FREE CASH!'\nwait 1");
    // One finished advert on the gold page pays 5 gold, and one on the cash page pays 5,000 cash.
    EXPECT_EQ(purse(), Purse(5000, 5));
    EXPECT_TRUE(ItemManager::purchasedItems->list.empty());
    EXPECT_EQ(StateAfterRestart()["record"]["money"], 5000);
}

TEST_F(ShopJourney, AnAdvertPaysItsOwnPackWhereverThePlayerGoesMeanwhile) {
    Fund(0, 0);
    // Another pack is selected while the advert is playing. The 5 gold show that the pack is fixed
    // when the advert starts and not when it ends.
    Do("ads finished\ntap BtnAddGold\ntap 'Watching Ads'\ntap 30,000\nwait 1");
    EXPECT_EQ(purse(), Purse(0, 5));

    // The short wait is chosen to leave the page after the advert but before its grant. The
    // assertion that follows stops the test if the timing no longer fits, since the rest would
    // then prove nothing.
    Do("tap Free!\ntap 'Watching Ads'\nwait 0.11\nkey Escape");
    ASSERT_EQ(purse(), Purse(0, 5)) << "the grant is still waiting";
    Do("wait 1");
    EXPECT_EQ(purse(), Purse(0, 10));
}

TEST_F(ShopJourney, APricedPackIsGrantedOnlyByAStore) {
    Fund(0, 0);
    Do("tap BtnAddMoney\ntap 350,000");
    EXPECT_TRUE(Shows("33% off"));
    EXPECT_EQ(TextOf("BtnBuy/Price/Amount/Text"), "$1.99");
    EXPECT_EQ(TextOf("txtOriginalCost"), "$2.99");
    Do("tap Buy\nuntil text 'Purchases are not available.' 1\nwait 1");
    EXPECT_EQ(purse(), Purse(0, 0));

    // Stands in for a store by calling the page's success handler directly. The tap on Weapons
    // then leaves the page before the grant is due, and the 350,000 must arrive all the same.
    Find<ShopMoneyUI1>().OnSuccessPurchase(PurchaseMediumEnum::OneStore, "money_1.99", "order 7", "receipt");
    Do("tap Weapons\nwait 1");
    EXPECT_EQ(purse(), Purse(350'000, 0));
    EXPECT_EQ(ItemManager::purchasedItems->list.at(1).transactionID, "order 7");
}

TEST_F(ShopJourney, RowsFollowARemoteAnswerThatLandsWhileTheShopIsOpen) {
    // Takes in the new settings and then announces them by hand, as no request is made here. The
    // assertion returns only from the lambda, so after a failure the test itself goes on.
    const auto answer = [](const std::string& switchCode) {
        ASSERT_TRUE(RemoteSettings::Accept(Json{{"s_k1", switchCode}}.dump()));
        RemoteSettings::onCompleted(true, true, 200);
    };
    Fund(0, 0);
    Do("tap BtnAddMoney\ntap 350,000");
    answer("regular");
    Do("wait 0.1");
    EXPECT_FALSE(Shows("33% off"));
    EXPECT_TRUE(Shows("220,000"));
    EXPECT_EQ(TextOf("BtnBuy/Price/Amount/Text"), "$1.99");
    EXPECT_THROW(Element("txtOriginalCost"), std::runtime_error) << "the regular table strikes no price through";
    // The same product name brought 350,000 in the previous test. Under the regular table it must
    // bring the 220,000 now on screen.
    Find<ShopMoneyUI1>().OnSuccessPurchase(PurchaseMediumEnum::OneStore, "money_1.99", "order 8", "receipt");
    Do("wait 1");
    EXPECT_EQ(purse(), Purse(220'000, 0)) << "the third row of the regular table";

    // A page that is not shown catches up when it is, and a selection past the shorter table takes its last row.
    Do("tap 30,000,000\ntap Gold");
    answer("b1d05c8a");
    Do("tap Cash");
    EXPECT_TRUE(Shows("60% off"));
    EXPECT_EQ(TextOf("BtnBuy/Price/Amount/Text"), "$39.99");
    EXPECT_EQ(TextOf("txtOriginalCost"), "$99.99");

    // An answer that lands while an advert plays leaves its pack to be paid.
    Do("ads finished\ntap Free!\ntap 'Watching Ads'\nwait 0.15");
    answer("regular");
    Do("wait 1");
    // The 220,000 from before plus the 5,000 of the free pack, although the table changed between
    // the advert and its grant.
    EXPECT_EQ(purse(), Purse(225'000, 0));
}

TEST_F(ShopJourney, ExtraPlaysCostTheirFullPriceAndStopAtTen) {
    // A reference, so each check reads the count as it is at that moment.
    const int& plays = PersistentData::remainPlayCount;
    // Exactly 15 + 5, so the empty purse further down shows that both packs were charged in full,
    // even though the count stops at ten.
    Fund(0, 20);
    Do("set remainPlayCount 6\ntap BtnRemainPlay\ntap 'Pay Gold 15'");
    EXPECT_EQ(plays, 10);

    Do("set remainPlayCount 7\ntap BtnRemainPlay");
    EXPECT_TRUE(Refuses("tap 'Pay Gold 15'"));
    Do("set remainPlayCount 8\ntap 'Pay Gold 5'");
    EXPECT_EQ(plays, 10);
    EXPECT_EQ(purse(), Purse(0, 0));

    Do("set remainPlayCount 1\ntap BtnRemainPlay\nads skipped\ntap 'Watching Ads'\nwait 1");
    EXPECT_EQ(plays, 1);
    Do("ads finished\ntap 'Watching Ads'\nwait 1");
    // A finished advert adds three plays: 1 becomes 4 here, and 4 becomes 7 at the end of the
    // test.
    EXPECT_EQ(plays, 4);
    EXPECT_FALSE(IsOpen<AddRemainPlayUI1>());

    Do("tap BtnRemainPlay\ntap 'Watching Ads'\ntap BtnOption");
    ASSERT_EQ(plays, 4) << "the grant is still waiting";
    Do("wait 1");
    // The late grant must not close or replace the options that the player has opened in the
    // meantime.
    EXPECT_EQ(UIManager::m_OpenedMenu, UIManager::instance->optionUI.get());
    EXPECT_EQ(StateAfterRestart()["record"]["remainPlayCount"], 7);
}

TEST_F(ShopJourney, TheTutorialCanBeFinishedWithEmptyPockets) {
    Weapon("arms@smg")->count = 1;  // a second one would be refunded
    // The game below runs as a process of its own and sees only what is stored, so the changed
    // count has to be written out first.
    ItemManager::ownedWeapons->Modify(Weapon("arms@smg"));
    Fund(0, 0);
    Do("set tutorialStep 1");
    DriveProcess game(sandbox.path(), {"--clock", "2024-03-10 18:00:00"});
    game.Do("until text 'Enter the shop'");
    // The order is that of the tutorial's steps. Names with a space carry their own quotes, so
    // that the tap command takes them as one word.
    for (const std::string target : {"Shop", "'Wasp SMG'", "Squads", "Rook", "Equipment", "'Wasp SMG'", "BtnEquip1",
                                     "Squads", "'Wasp SMG'", "BtnBack", "Play"}) {
        // Gives each step time to appear before its target is tapped.
        game.Do("wait 0.7\ntap " + target);
    }
    EXPECT_EQ(game.Do("state")["record"]["tutorialStep"], 100);
}

}  // namespace
}  // namespace dusk
