/*
 * Decides what to buy from the player's current money, gold and possessions, and carries it out by
 * tapping through the menus. Visit asks Choose for one purchase at a time and lets Buy make it
 * before asking again, so each choice sees the state the last one left. Once Choose has nothing
 * more to offer, the guns are dealt out anew, but only if something was bought. Lacking stands
 * apart and only adds up prices.
 */
#include "career/Shopper.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "drive/Bot.h"
#include "drive/Driver.h"
#include "menus/ShopItemsUI1.h"

namespace dusk {
namespace {

constexpr int kSpareAmmoPurchases = 6;
constexpr int kGrenadeStock = 2;
// An upgrade of the gun in hand is taken to be worth this many of the same price on armour or a member.
constexpr int kGunPreference = 4;

float PowerOf(const OwnedWeapons::ItemPtr& gun) { return Firepower(*gun->wInfo()); }

// The strongest first.
std::vector<OwnedWeapons::ItemPtr> OwnedGuns() {
    std::vector<OwnedWeapons::ItemPtr> guns;
    for (const auto& [idx, gun] : ItemManager::ownedWeapons->list) guns.push_back(gun);
    std::ranges::sort(guns, std::greater(), PowerOf);
    return guns;
}

// What is left once the next fight's ammunition is put by.
int SpareMoney() {
    // At least one gun must be owned. With m_AmmoMoney at 2 and a clip of 30, 6 * 2 * 30 = 360 is
    // held back. The result can be negative, and then no money price fits.
    const WeaponInfo& gun = *OwnedGuns().front()->wInfo();
    return PersistentData::money - kSpareAmmoPurchases * gun.m_AmmoMoney * gun.clip();
}

}  // namespace

Shopper::Lack Shopper::Lacking() {
    Lack lack;
    const auto addPrice = [&](int money, int gold) {
        (money > 0 ? lack.money : lack.gold) += money > 0 ? money : gold;
    };
    // `bought` is also the index of the next step, so an item not owned counts from step 0 and a
    // finished one adds nothing.
    const auto addSteps = [&](const auto& info, size_t bought) {
        for (size_t step = bought; step < info.levelInfos.size(); ++step) {
            addPrice(info.levelInfos[step].m_cash, info.levelInfos[step].m_gold);
        }
    };
    for (const auto& [key, gun] : ItemManager::sellWeapons()) {
        const OwnedWeapons::ItemPtr owned = ItemManager::ownedWeapons->GetItemByModelKey(key);
        if (!owned) addPrice(gun->m_money, gun->m_gold);
        addSteps(*gun, owned ? size_t(owned->wInfo()->upgradeLevel()) : 0);
    }
    for (const auto& [key, member] : ItemManager::sellSoldiers()) {
        const OwnedSoldiers::ItemPtr owned = ItemManager::ownedSoldiers->GetItemByModelKey(key);
        if (!owned) addPrice(member->m_money, member->m_gold);
        addSteps(*member, owned ? size_t(owned->sInfo()->upgradeLevel()) : 0);
    }
    // Each layer is priced at the capacity before it: from 800, the prices at 800 and 900 are
    // added, and from 1000 on none.
    for (int armour = PersistentData::armorCapacity; armour < kArmourCounted; armour += 100) {
        lack.gold += ShopItemsUI1::ArmorPrice(armour);
    }
    return lack;
}

// The cheapest gun or member that the player lacks, whether on sale yet or not.
std::optional<Shopper::Offer> Shopper::NextNovelty() {
    std::optional<Offer> cheapest;
    const auto consider = [&](const Offer& offer) {
        // The strict comparison leaves a tie with the first seen, so guns go before members.
        if (!cheapest || offer.money < cheapest->money) cheapest = offer;
    };
    for (const auto& [key, gun] : ItemManager::sellWeapons()) {
        if (ItemManager::ownedWeapons->GetItemByModelKey(key)) continue;
        consider({gun->m_lable, "weapons1", key, false, gun->m_money, 0, gun->m_sellableLevel});
    }
    for (const auto& [key, member] : ItemManager::sellSoldiers()) {
        if (ItemManager::ownedSoldiers->ContainSoldier(key)) continue;
        consider({member->m_label, "member1", key, false, member->m_money, 0, member->m_sellableLevel});
    }
    return cheapest;
}

// The most wanted first.
std::vector<Shopper::Offer> Shopper::Improvements() {
    std::vector<Offer> offers;
    const auto addUpgrade = [&](const std::string& label, const char* tab, const std::string& row, const auto& info) {
        const size_t level = info.upgradeLevel();
        if (level == info.levelInfos.size()) return;
        const auto& step = info.levelInfos[level];
        offers.push_back({fmt::format("{} +{}", label, level + 1), tab, row, true, step.m_cash, step.m_gold});
    };
    const OwnedWeapons::ItemPtr gun = OwnedGuns().front();
    addUpgrade(gun->wInfo()->m_lable, "weapons1", gun->modelKey, *gun->wInfo());
    for (const auto& [idx, member] : ItemManager::ownedSoldiers->list) {
        addUpgrade(member->name, "member1", member->soldierKey, *member->sInfo());
    }
    offers.push_back({"armour", "items1", "armor", false, 0, ShopItemsUI1::ArmorPrice(PersistentData::armorCapacity)});
    if (PersistentData::ownedBombCount < kGrenadeStock) {
        offers.push_back({"grenade", "items1", "grenade", false, 0, ShopItemsUI1::kGrenadePrice});
    }
    // The lowest weighted gold price goes first: a gun step at 40 stays 40 and precedes armour at
    // 15, which weighs 60. Stable sorting settles ties in the order of listing: gun, members,
    // armour, grenade.
    std::ranges::stable_sort(
        offers, {}, [](const Offer& offer) { return offer.gold * (offer.tab == "weapons1" ? 1 : kGunPreference); });
    return offers;
}

std::optional<Shopper::Purchase> Shopper::Choose(bool isAfterDefeat) {
    const std::optional<Offer> novelty = NextNovelty();
    // NextNovelty also gives what is not on sale yet, so the level is checked here; until then its
    // price is still saved for.
    const bool isOnSale = novelty && PersistentData::level() >= novelty->level;
    if (isOnSale && novelty->money <= SpareMoney()) return Purchase{*novelty};

    // With 5000 to spare and a novelty at 4500, improvements may take 500, but after a defeat the
    // whole 5000.
    const int money = SpareMoney() - (novelty && !isAfterDefeat ? novelty->money : 0);
    for (const Offer& offer : Improvements()) {
        // Money is tried before gold. Without a defeat, an offer with a money price that neither
        // can pay ends the search, so that lesser wants further down do not eat the savings; one
        // sold for gold alone is passed over.
        if (offer.money > 0 && offer.money <= money) return Purchase{offer};
        if (offer.gold <= PersistentData::gold) return Purchase{offer, true};
        if (!isAfterDefeat && offer.money > 0) break;  // worth saving for
    }
    return std::nullopt;
}

std::vector<std::string> Shopper::Visit(bool isAfterDefeat) {
    std::vector<std::string> bought;
    while (const std::optional<Purchase> purchase = Choose(isAfterDefeat)) {
        // The shop is opened for the first purchase only, so a visit without one taps nothing and
        // stays on the phase list.
        if (bought.empty()) Tap("BtnShop");
        Buy(*purchase);
        bought.push_back(purchase->offer.label);
    }
    if (bought.empty()) return bought;

    Tap("BtnBack");
    Tap("BtnEquipment");
    HandOutGuns();
    Tap("BtnBack");
    return bought;
}

void Shopper::Buy(const Purchase& purchase) {
    const Offer& offer = purchase.offer;
    // A reference, so that after the taps it shows the new balance; `expected` has to be worked
    // out before them.
    const int& purse = purchase.isInGold ? PersistentData::gold : PersistentData::money;
    const int expected = purse - (purchase.isInGold ? offer.gold : offer.money);

    Tap(offer.tab);
    Tap("Content/" + offer.row);
    if (offer.isUpgrade) Tap("BtnUpgrade");
    Tap(offer.tab == "items1" ? "BtnBuy" : purchase.isInGold ? "BtnBuyGold" : "BtnBuyCash");
    if (purse != expected) throw std::runtime_error("the shop did not sell " + offer.label + " at its price");
    if (offer.isUpgrade) Tap("BtnClose");
}

// The best two for the player, and the next for whichever members gain by them, the latest recruit first.
void Shopper::HandOutGuns() {
    std::vector<OwnedWeapons::ItemPtr> guns = OwnedGuns();
    const auto& members = ItemManager::ownedSoldiers->list;
    Tap("member1");
    for (const auto& [idx, member] : members) {
        if (member->m_ownedWeapon) Tap(member->soldierKey + "/Card/Button2");
    }

    Tap("player1");
    Tap("BtnRemove2");
    for (int hand = 1; hand <= EquipedWeapons::kSlotCount && !guns.empty(); ++hand) {
        Tap("Content/" + guns.front()->modelKey);
        Tap(fmt::format("BtnEquip{}", hand));
        // With two hands and A owned twice, then B and C: A goes to hand 1 and to the back of the
        // list, B to hand 2, and C and A are left for the squad.
        if (guns.front()->count == 1) {
            guns.erase(guns.begin());
        } else {
            std::rotate(guns.begin(), guns.begin() + 1, guns.end());  // the tutorial's second copy is for the squad
        }
    }

    Tap("member1");
    std::erase_if(
        guns, [](const auto& gun) { return gun->wInfo()->m_projectileType != WeaponInfo::ProjectileTypeEnum::bullet; });
    for (auto latest = members.rbegin(); latest != members.rend(); ++latest) {
        const auto& member = latest->second;
        const WeaponInfo* own = ItemManager::WeaponDefinition(member->sInfo()->m_basicWeaponName);
        // Judged by price, not by firepower: a gun no dearer than the member's basic one is kept
        // for the next member.
        if (guns.empty() || guns.front()->wInfo()->m_money <= own->m_money) continue;
        Tap("Content/" + guns.front()->modelKey);
        Tap(member->soldierKey + "/Card/Button1");
        guns.erase(guns.begin());
    }
}

void Shopper::Tap(const std::string& target) { driver_.Require("tap " + target); }

}  // namespace dusk
