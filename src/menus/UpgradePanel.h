#pragma once

#include "menus/StatDisplay.h"
#include "uikit/ButtonBasic1.h"

namespace dusk {

// An overlay of the shop that raises something owned by one step at a time.
class UpgradePanel : public Component {
public:
    Ref<UI1::ButtonBasic1> m_btnBuyCash, m_btnBuyGold, m_btnClose;
    Ref<Object> m_topNote;      // takes the place of the prices after the last step
    Pips m_UpgradeProgresses;   // the steps reached
    Pips m_HUpgradeProgresses;  // the next one

    virtual void SetDetail() = 0;
    // Buys the next step, if there is one.
    void BuyItem(std::string_view kind1, int costD);

    void Wake() override;
    void Enable() override { SetDetail(); }

protected:
    // The step that leads on from that level; none at the top.
    template <class Step>
    static const Step* StepAt(const std::vector<Step>& steps, int level) {
        return level >= 0 && level < std::ssize(steps) ? &steps[level] : nullptr;
    }

    virtual bool HasNextStep() const = 0;
    // Raises the level, and saves the item.
    virtual void TakeStep() = 0;

    void ShowItem(ImagePtr image, const std::string& nameKey) const;
    void ShowProgress(int level, int cash, int gold) const;
    // Fills "Text<stat>", and "Text<stat>Up" with what the next step adds.
    void ShowFigure(const std::string& stat, const std::string& value, int gain) const;
    // The same with the bars "Slide<stat>" and "Slide<stat>Up".
    void ShowRating(const std::string& stat, int value, int gain) const;
};

}  // namespace dusk
