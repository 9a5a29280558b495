#pragma once

#include "menus/HubScreen.h"
#include "platform/ui/Slider.h"
#include "play/tutorial/TutorialUI.h"

namespace dusk {

// The main screen: the root of the menus.
class MainUI : public HubScreen {
public:
    Ref<TutorialUI> m_tutorialUI1, m_tutorialUI2;  // the first and the last hint of the menu tutorial
    Ref<UI1::ButtonBasic1> m_btnPlay, m_btnEndless, m_btnRate, m_btnRanking;
    Ref<UI1::ButtonBasic1> m_btnShare;  // holds "txtAddGold", "TxtLabel" and "Image"
    Ref<Slider> m_sliderGraphicsQuality;

    // Takes the promise of gold off the button once the last rewarded share is made.
    void CheckShareRewardButton() const;

    void Enable() override;
    void Start() override;

private:
    void BindControls();
    void ShowFirstHint() const;
    void Play() const;
    void Share() const;
    static Routine AddGold2();
};

}  // namespace dusk
