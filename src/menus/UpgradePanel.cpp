/*
 * Runs a purchase and fills the parts common to the upgrade panels. A price button calls BuyItem,
 * which asks the derived class for a next step, takes payment, has the step taken, saves, and
 * redraws through SetDetail.
 */
#include "menus/UpgradePanel.h"

#include "data/player/PersistentData.h"
#include "menus/Payment.h"
#include "menus/UIManager.h"
#include "platform/core/Strings.h"
#include "platform/ui/Slider.h"
#include "shell/Audio1.h"

namespace dusk {

void UpgradePanel::Wake() {
    // The price is read at the click, not when the handler is bound, so it is the one that
    // SetDetail last put on the button.
    m_btnBuyCash->OnClick({this, [this] { BuyItem(kInMoney, m_btnBuyCash->m_btnVal1->m_intVal1); }});
    m_btnBuyGold->OnClick({this, [this] { BuyItem(kInGold, m_btnBuyGold->m_btnVal1->m_intVal1); }});
    m_btnClose->OnClick([] { UIManager::instance->NavBack(); });
}

void UpgradePanel::BuyItem(std::string_view kind1, int costD) {
    // Checked before Pay, so nothing is charged at the top level.
    if (!HasNextStep()) return Audio1::PlayFailure1();
    if (!Pay(kind1, costD)) return;
    TakeStep();
    PersistentData::SaveBasicData();
    SetDetail();
}

void UpgradePanel::ShowItem(ImagePtr image, const std::string& nameKey) const {
    DetailPart<Picture>(object(), "ImageItem").image = std::move(image);
    DetailPart<SetLanguage1>(object(), "TextName").SetText(nameKey);
}

void UpgradePanel::ShowProgress(int level, int cash, int gold) const {
    const bool hasNext = HasNextStep();
    m_btnBuyCash->m_btnVal1->SetIntVal(cash);
    m_btnBuyGold->m_btnVal1->SetIntVal(gold);
    ShowPart(m_btnBuyCash, hasNext);
    ShowPart(m_btnBuyGold, hasNext);
    m_topNote->SetActive(!hasNext);
    ShowPips(m_UpgradeProgresses, 0, level);
    // At level 2 with a step left, pips 0 and 1 show as reached and pip 2 as next. At the top the
    // range is empty, which hides them all.
    ShowPips(m_HUpgradeProgresses, level, hasNext ? level + 1 : level);
}

void UpgradePanel::ShowFigure(const std::string& stat, const std::string& value, int gain) const {
    DetailPart<Label>(object(), "Text" + stat).text = value;
    DetailPart<Label>(object(), "Text" + stat + "Up").text = gain > 0 ? "+ " + std::to_string(gain) : "";
}

void UpgradePanel::ShowRating(const std::string& stat, int value, int gain) const {
    ShowFigure(stat, FormatAmount(value), gain);
    DetailPart<Slider>(object(), "Slide" + stat).SetValue(float(value));
    // This bar shows the total after the step, not the gain alone: 60 with a gain of 5 gives 65.
    DetailPart<Slider>(object(), "Slide" + stat + "Up").SetValue(HasNextStep() ? float(value + gain) : 0);
}

}  // namespace dusk
