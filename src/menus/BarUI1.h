#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace dusk {

// The top bar, which stays over every screen of the menus.
class BarUI1 : public Component {
public:
    Ref<Button> m_btnBack, m_btnAddMoney, m_btnAddGold, m_btnRemainPlay, m_btnOption;
    Ref<Label> txtPlayerLevel, txtLevelProgress, txtMoney, txtGold, txtRemainPlay;
    Ref<Slider> sliderRemainXP;

    void ShowPlayerLevel(int level, int value, int maxValue);
    void ShowMoney(int val);
    void ShowGold(int val);
    void ShowRemainPlay(int val);

    void Wake() override;
    void Redraw() override;

private:
    int preLevel = -1;
};

}  // namespace dusk
