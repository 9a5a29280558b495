#pragma once

#include "menus/ShopPage.h"
#include "menus/StatDisplay.h"
#include "uikit/ButtonBasic1.h"

namespace dusk {

class TutorialUI;

// What the weapon page and the member page share: goods that sell for money from some level on and for gold at any,
// that can be upgraded, and of which the tutorial has the player buy one.
class CataloguePage : public ShopPage {
public:
    // Select the row, buy it, move on.
    Ref<TutorialUI> m_tutorialUI1, m_tutorialUI2, m_tutorialUI3;
    Ref<UI1::ButtonBasic1> m_btnBuyCash, m_btnBuyGold, m_btnUpgrade;
    Ref<SetLanguage1> m_TextUnlock;  // its parent shows while the row is locked
    Pips m_UpgradeProgresses;

    explicit CataloguePage(std::string tutorialRow) : tutorialRow_(std::move(tutorialRow)) {}

    // The row that the tutorial points at; none before the list is built.
    Row* TutorialRow() const;

    void Enable() override;

protected:
    struct Offer {
        int money = 0;  // a price of 0 hides its button
        int gold = 0;
        int level = 0;  // from which it sells for money
    };

    void onMenuClick(Row& item) override;
    void ShowOffer(const Row& row, Offer offer);
    bool PayFor(const Row& row, Offer offer, std::string_view kind1);
    void OpenUpgrade(Object& panel);
    // The tutorial takes its purchases back if it is left unfinished, so they are not written at once.
    static void SaveUnlessTutorial();

private:
    std::string tutorialRow_;
};

}  // namespace dusk
