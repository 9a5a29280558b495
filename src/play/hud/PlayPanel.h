#pragma once

#include "uikit/ButtonBasic1.h"

namespace dusk {

// An offer that holds time still while it is open. PlayUIManager opens it.
class PlayPanel : public Component {
public:
    Ref<UI1::ButtonBasic1> m_btnBuy;  // its ButtonVal1 holds the price
    Ref<UI1::ButtonBasic1> m_btnClose;
    Ref<UI1::ButtonBasic1> m_btnCross;  // optional
    Ref<Label> m_txtPurse;

    void Wake() override;
    void Enable() override;

    void BuyItem();
    virtual void Close();

    bool CanAfford() const { return purse_ >= m_btnBuy->m_btnVal1->m_intVal1; }

protected:
    // The purse is the player's money or his gold.
    explicit PlayPanel(int& purse) : purse_(purse) {}

    // Fills in the price and the stock.
    virtual void ShowOffer() = 0;
    // Hands over what has been paid for, and saves.
    virtual void Deliver() = 0;

    void SetPrice(int amount) { m_btnBuy->m_btnVal1->SetIntVal(amount); }

private:
    void Refresh();

    int& purse_;
};

}  // namespace dusk
