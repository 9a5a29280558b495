/*
 * Takes a price out of the gold or money purse in PersistentData. Pay picks the purse, PayFrom
 * checks and charges it, and OfferPacks turns a shortfall into a question that can lead to the
 * shop tab with packs of that currency. The purse changes in memory alone, so saving is left to
 * the caller.
 */
#include "menus/Payment.h"

#include "data/player/PersistentData.h"
#include "menus/ShopUI.h"
#include "menus/UIManager.h"
#include "shell/Audio1.h"
#include "uikit/MessageManager.h"

namespace dusk {
namespace {

using UI1::PopupUI1;

void OfferPacks(const std::string& questionKey, int tab) {
    // OpenTab plays the menu sound itself, so the sound is played here just for the other answers.
    const auto onAnswer = [tab](PopupUI1::ResultEnum result) {
        if (result == PopupUI1::ResultEnum::confirm) return ShopUI::OpenTab(tab);
        Audio1::PlayMenuSelected1();
    };
    Audio1::PlayMenuSelected1();
    MessageManager::popup1().ShowPopup(questionKey, PopupUI1::ButtonTypeEnum::yes_no, onAnswer);
}

bool PayFrom(int& purse, int price, const std::string& questionKey, int packsTab) {
    // A purse equal to the price is enough: 50 less 50 leaves 0.
    if (purse < price) {
        OfferPacks(questionKey, packsTab);
        return false;
    }
    Audio1::PlayProgressGun1();
    purse -= price;
    UIManager::ShowBarData();  // no save follows during the tutorial
    return true;
}

}  // namespace

bool Pay(std::string_view currency, int price) {
    if (currency == kInGold) return PayFrom(PersistentData::gold, price, "label_insufficient_gold1", ShopUI::kGoldTab);
    return currency == kInMoney && PayFrom(PersistentData::money, price, "label_insufficient_cash1", ShopUI::kMoneyTab);
}

}  // namespace dusk
