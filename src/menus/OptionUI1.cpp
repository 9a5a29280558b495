/*
 * Runs the options panel: it copies the saved values into the controls when shown, lets the sound
 * levels and the language be tried live, and then stores or undoes them. Enable notes the starting
 * values that Cancel puts back. Confirm and Cancel both close the panel after their work. A
 * routine keeps the sign-in button in step with the service, and quick taps on a caption ask for
 * the code panel.
 */
#include "menus/OptionUI1.h"

#include "data/player/PersistentData.h"
#include "data/text/LanguageData1.h"
#include "menus/NonPlayManager.h"
#include "menus/SendDataUI1.h"
#include "menus/UIManager.h"
#include "platform/services/Desktop.h"
#include "shell/Audio1.h"
#include "shell/Http1.h"

namespace dusk {
namespace {

constexpr int kHiddenTaps = 5;
constexpr float kHiddenTapGap = 1;  // seconds

void OpenPrivacyPolicy() {
    Audio1::PlayMenuSelected1();
    Desktop::OpenLink(NonPlayManager::privacyPolicyURL1);
}

}  // namespace

void OptionUI1::Enable() {
    initMusicVolume = PersistentData::musicVolume;
    initSoundVolume = PersistentData::soundVolume;
    initLang = PersistentData::language1;

    m_sliderMusic->SetValue(float(initMusicVolume));
    m_sliderFX->SetValue(float(initSoundVolume));
    m_sliderSensitivity1->SetValue(float(PersistentData::sensitivity1));
    if (initLang == LanguageData1::kEnglish) m_dropLanguage->SetValue(0);
    if (initLang == LanguageData1::kKorean) m_dropLanguage->SetValue(1);
    StartRoutine(CheckGPGSStatus());
}

void OptionUI1::Start() {
    m_sliderMusic->onChange.Add({this, [this](float) { MusicChangeCheck(); }});
    m_sliderFX->onChange.Add({this, [this](float) { FXChangeCheck(); }});
    m_dropLanguage->onChange.Add(DropdownValueChangedHandler);
    btnPrivacyPolicy->onClick.Add(OpenPrivacyPolicy);
    m_txtGPGSButton->onClick.Add({this, &OptionUI1::CountHiddenTap});
    // Called from Start and not from a constructor, so an override of BindButtons takes effect and
    // replaces all three bindings.
    BindButtons();
}

void OptionUI1::BindButtons() {
    btnGPGS->onClick.Add({this, &OptionUI1::SignIn});

    const auto closingAfter = [this](auto action) {
        return Callback<>(this, [this, action] {
            (this->*action)();
            UIManager::CloseMenu1();
        });
    };
    m_btnConfirm->OnClick(closingAfter(&OptionUI1::Save));
    m_btnCancel->OnClick(closingAfter(&OptionUI1::Cancel));
}

void OptionUI1::MusicChangeCheck() const { Audio1::SetMusic(int(m_sliderMusic->value())); }

void OptionUI1::FXChangeCheck() const { Audio1::SetFX(int(m_sliderFX->value())); }

// Every localised label follows at the next redraw.
void OptionUI1::DropdownValueChangedHandler(int target) {
    LanguageData1::currLanguage = target == 1 ? LanguageData1::kKorean : LanguageData1::kEnglish;
}

void OptionUI1::Save() const {
    Audio1::PlayMenuSelected1();
    MusicChangeCheck();
    FXChangeCheck();
    // This must come before language1 is stored below, since it sets the currLanguage that is
    // copied there.
    DropdownValueChangedHandler(m_dropLanguage->value());

    PersistentData::musicVolume = int(m_sliderMusic->value());
    PersistentData::soundVolume = int(m_sliderFX->value());
    PersistentData::sensitivity1 = int(m_sliderSensitivity1->value());
    PersistentData::language1 = LanguageData1::currLanguage;
    PersistentData::SaveBasicData();
}

void OptionUI1::Cancel() const {
    Audio1::PlayMenuSelected1();
    // The sensitivity needs no undoing, since its slider gets no handler here and its value is
    // stored only by Save.
    Audio1::SetMusic(initMusicVolume);
    Audio1::SetFX(initSoundVolume);
    LanguageData1::currLanguage = initLang;
}

void OptionUI1::GPGSStatus(bool result) const {
    const Object& button = btnGPGS->object();
    button.Child("ImgFrame").SetActive(result);
    button.Child("ImgFrame2").SetActive(!result);
    button.Child("TxtLabel").Require<SetLanguage1>().SetText(result ? "button_connected" : "button_disconnected");
}

Routine OptionUI1::CheckGPGSStatus() {
    while (true) {
        // Polled, so a sign-in made elsewhere shows on the button within about half a second.
        GPGSStatus(GPGSManager::isLogin());
        co_await Seconds(0.5f);
    }
}

void OptionUI1::SignIn() {
    Audio1::PlayMenuSelected1();
    if (GPGSManager::isLogin()) return;
    const auto onResult = [this](GPGSManager::LoginResultEnum result) {
        const bool isSignedIn = result == GPGSManager::LoginResultEnum::login;
        // Scores go out only after a real sign-in; GPGSLogin itself shows the popup for a failure.
        if (isSignedIn) NonPlayManager::ReportScores1();
        GPGSStatus(isSignedIn);
    };
    NonPlayManager::GPGSLogin({this, onResult});
}

void OptionUI1::CountHiddenTap() {
    // Taps at 0, 0.4, 0.9, 1.5 and 2.2 seconds have gaps under 1 and reach 5. A gap of 1 second or
    // more starts again at 1, as the late tap counts as a first.
    const bool isQuick = Time::RealNow() - m_txtGPGSBtnPreTime < kHiddenTapGap;
    m_txtGPGSBtnPreTime = Time::RealNow();
    m_txtGPGSBtnCount = isQuick ? m_txtGPGSBtnCount + 1 : 1;
    if (m_txtGPGSBtnCount < kHiddenTaps) return;
    // Cleared so that the next request needs five more taps.
    m_txtGPGSBtnCount = 0;
    RequestCodePanel();
}

void OptionUI1::RequestCodePanel() {
    SendDataUI1::RequestConnect(object().Require<Http1>(), [](const std::string& verdict) {
        if (verdict == "1") UIManager::OpenMenu1(&UIManager::instance->m_sendDataUI1->object());
    });
}

}  // namespace dusk
