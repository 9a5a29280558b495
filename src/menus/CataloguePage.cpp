/*
 * Shows the two prices of a catalogue row, takes payment for it and moves the tutorial along its
 * three steps. ShowOffer hides a buy button whose price is 0, while PayFor checks price and lock
 * itself before it charges. Enabling the page starts step one, a click on the tutorial's row step
 * two, and a purchase for money step three.
 */
#include "menus/CataloguePage.h"

#include "data/player/PersistentData.h"
#include "menus/Payment.h"
#include "menus/UIManager.h"
#include "play/tutorial/TutorialUI.h"
#include "shell/Audio1.h"
#include "shell/TutorialManager.h"

namespace dusk {
namespace {

void ShowPrice(UI1::ButtonBasic1& button, int price) {
    ShowPart(&button, price > 0);
    button.m_btnVal1->SetIntVal(price);
}

}  // namespace

void CataloguePage::Enable() {
    ShopPage::Enable();
    m_tutorialUI1->Init(TutorialManager::isTutorial);
}

ShopPage::Row* CataloguePage::TutorialRow() const {
    for (Row* row : m_gripSlide1->items) {
        if (row->m_name == tutorialRow_) return row;
    }
    return nullptr;
}

void CataloguePage::onMenuClick(Row& item) {
    ShopPage::onMenuClick(item);
    if (&item == TutorialRow()) m_tutorialUI2->Init(TutorialManager::isTutorial);
}

void CataloguePage::ShowOffer(const Row& row, Offer offer) {
    ShowPrice(*m_btnBuyCash, offer.money);
    ShowPrice(*m_btnBuyGold, offer.gold);
    m_TextUnlock->m_vals = {std::to_string(offer.level)};
    m_TextUnlock->object().parent()->SetActive(row.Locked());
}

// A locked row sells for gold alone: with money 500, gold 20 and the lock on, kInGold charges 20
// while kInMoney fails before Pay. A price of 0 fails for either kind.
bool CataloguePage::PayFor(const Row& row, Offer offer, std::string_view kind1) {
    const int price = kind1 == kInGold ? offer.gold : offer.money;
    const bool isOnSale = price > 0 && (kind1 == kInGold || (kind1 == kInMoney && !row.Locked()));
    if (!isOnSale) {
        Audio1::PlayFailure1();
        return false;
    }
    if (!Pay(kind1, price)) return false;

    if (kind1 == kInMoney) m_tutorialUI3->Init(TutorialManager::isTutorial);
    SaveUnlessTutorial();
    return true;
}

void CataloguePage::OpenUpgrade(Object& panel) {
    Audio1::PlayMenuSelected1();
    UIManager::OpenMenu1(&panel, &object());
}

void CataloguePage::SaveUnlessTutorial() {
    if (!TutorialManager::isTutorial) PersistentData::SaveBasicData();
}

}  // namespace dusk
