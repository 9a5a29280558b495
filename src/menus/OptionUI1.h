#pragma once

#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "uikit/ButtonBasic1.h"

namespace dusk {

// The options overlay. The levels and the language take effect at once, but only Confirm stores them.
// Its object also carries an Http1, for the request that opens the promotional-code panel.
class OptionUI1 : public Component {
public:
    Ref<Slider> m_sliderMusic, m_sliderFX, m_sliderSensitivity1;
    Ref<Dropdown> m_dropLanguage;  // 0 English, 1 Korean
    Ref<Button> btnPrivacyPolicy;
    Ref<Button> btnGPGS;          // holds "TxtLabel", and "ImgFrame" and "ImgFrame2" for signed in and out
    Ref<Button> m_txtGPGSButton;  // looks like a plain caption
    Ref<UI1::ButtonBasic1> m_btnConfirm, m_btnCancel;

    void Save() const;
    void Cancel() const;
    void MusicChangeCheck() const;
    void FXChangeCheck() const;
    static void DropdownValueChangedHandler(int target);
    void GPGSStatus(bool result) const;

    void Enable() override;
    void Start() override;

private:
    Routine CheckGPGSStatus();
    // Confirm, cancel and sign-in.
    virtual void BindButtons();
    void SignIn();
    void CountHiddenTap();
    void RequestCodePanel();

    int initMusicVolume = 0, initSoundVolume = 0, initLang = 0;
    float m_txtGPGSBtnPreTime = 0;
    int m_txtGPGSBtnCount = 0;
};

}  // namespace dusk
