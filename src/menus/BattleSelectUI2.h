#pragma once

#include "data/phases/PhaseInfo.h"
#include "menus/HubScreen.h"
#include "platform/ui/Slider.h"
#include "uikit/GripSlide1.h"

namespace dusk {

// The phases of the chosen week, and the detail of the selected one.
class BattleSelectUI2 : public HubScreen {
public:
    Ref<SetLanguage1> m_textTitle;
    Ref<UI1::GripSlide1> m_gripSlide1;
    Ref<UI1::ButtonBasic1> m_btnSelect;
    Ref<Picture> weekPicture;

    Ref<Object> detail;
    Ref<Label> textPhase, textMission, textMaxDeployment, textMoney, textGold;
    Ref<SetLanguage1> textMission_txtSub1;
    Ref<Slider> slideDifficulty;
    Ref<Object> reward, imageGold;
    Ref<Object> clearedMark;  // in the place of the reward, once that is won

    void SetDetail(const PhaseInfo& pi) const;
    void SelectPhase(const PhasePtr& pInfo) const;

    void Wake() override;
    void Enable() override;
    void Redraw() override;

private:
    void AddItems() const;
    void ConfirmSelection() const;

    bool onEnabled = false;  // the list has yet to be scrolled to the selection
};

}  // namespace dusk
