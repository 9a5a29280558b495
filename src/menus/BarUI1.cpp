/*
 * Shows the player's level, money, gold and plays, and leads the bar's buttons to the navigator,
 * the shop and the overlays. The amounts are pushed in through the Show methods and go straight to
 * the labels. Only the level is kept, because Redraw has to build its caption again.
 */
#include "menus/BarUI1.h"

#include "data/player/PersistentData.h"
#include "data/text/LanguageData1.h"
#include "menus/ShopUI.h"
#include "menus/UIManager.h"
#include "platform/core/Strings.h"
#include "shell/Audio1.h"

namespace dusk {
namespace {

void OpenExtraPlays() {
    // With a full stock there is nothing to add, so the overlay stays shut and the failure sound
    // plays.
    if (PersistentData::remainPlayCount >= PersistentData::maxRemainPlayCount) return Audio1::PlayFailure1();
    UIManager::OpenMenu1(UIManager::instance->addRemainPlayUI);
}

}  // namespace

void BarUI1::Wake() {
    m_btnBack->onClick.Add([] { UIManager::instance->NavBack(); });
    m_btnAddMoney->onClick.Add([] { ShopUI::OpenTab(ShopUI::kMoneyTab); });
    m_btnAddGold->onClick.Add([] { ShopUI::OpenTab(ShopUI::kGoldTab); });
    m_btnOption->onClick.Add([] { UIManager::OpenMenu1(UIManager::instance->optionUI); });
    m_btnRemainPlay->onClick.Add(OpenExtraPlays);
}

// The level's caption follows the language.
void BarUI1::Redraw() {
    txtPlayerLevel->text = LanguageData1::GetText("label_level1") + " " + std::to_string(preLevel);
}

void BarUI1::ShowPlayerLevel(int level, int value, int maxValue) {
    // Stored before the call, since Redraw takes the number from here.
    preLevel = level;
    Redraw();
    // The range comes first, so the value is set against the new maximum and not that of the level
    // before.
    sliderRemainXP->SetMaximum(float(maxValue));
    sliderRemainXP->SetValue(float(value));
    txtLevelProgress->text = FormatAmount(value) + " / " + FormatAmount(maxValue);
}

void BarUI1::ShowMoney(int val) { txtMoney->text = FormatAmount(val); }

void BarUI1::ShowGold(int val) { txtGold->text = FormatAmount(val); }

void BarUI1::ShowRemainPlay(int val) { txtRemainPlay->text = std::to_string(val) + " / 10"; }

}  // namespace dusk
