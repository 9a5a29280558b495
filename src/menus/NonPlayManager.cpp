/*
 * Prepares the menu scene and keeps it going: it fills the live settings from the defaults, asks
 * for the remote ones and overwrites live values when they arrive. Two routines run beside this,
 * one that refills plays and checks the daily reward every ten seconds, and one that signs in
 * quietly if a sign-in was tried before. Other menus read the live settings as statics and share
 * the sign-in and score reports here. Wake must find the game loaded, or it hands over to the
 * loading scene.
 */
#include "menus/NonPlayManager.h"

#include "data/player/PersistentData.h"
#include "menus/DailyReward1.h"
#include "menus/PurchaseItems.h"
#include "menus/UIManager.h"
#include "platform/core/Calendar.h"
#include "platform/core/Numbers.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/services/Desktop.h"
#include "platform/services/RemoteSettings.h"
#include "shell/AdManager1.h"
#include "shell/Audio1.h"
#include "shell/Http1.h"
#include "shell/LoadingScene.h"
#include "shell/MainManager1.h"
#include "shell/TutorialManager.h"
#include "uikit/MessageManager.h"

namespace dusk {
namespace {

using Login = GPGSManager::LoginResultEnum;

constexpr const char* kPitchEnglish = "Horror Zombie Shooting Game.\nKill the zombies and blow away your stress!\n\n";
constexpr const char* kPitchKorean =
    "3D 그래픽의 호러 좀비 슈팅(FPS) 게임.\n실감나는 타격감과 간단한 조작으로 스트레스를 날려버리세요!\n\n";
constexpr std::int64_t kChargeCycle = std::int64_t{3} * 60 * 60;  // seconds for one play

// The remote text carries its line breaks as a marker, which is turned into real ones here; the
// fallback passes through the same step.
std::string RemoteShareText(const std::string& key, const std::string& fallback) {
    return ReplaceAll(RemoteSettings::Text(key, fallback), "<enter>", "\n");
}

// What is left of the last cycle is not carried over.
void RefillPlays() {
    const int missing = PersistentData::maxRemainPlayCount - PersistentData::remainPlayCount;
    if (missing <= 0) return;

    const DateTime now = Calendar::Now();
    const auto lastCharge = DateTime::Parse(PersistentData::lastChargePlayDate);
    // A time that cannot be parsed starts a cycle now and grants no play.
    if (!lastCharge) {
        PersistentData::lastChargePlayDate = now.Text();
        return;
    }
    // A charge time in the future is a clock that was wrong and then put right. Waiting for it to come round
    // again could take days, so the cycle starts now.
    if (lastCharge->seconds > now.seconds) {
        PersistentData::lastChargePlayDate = now.Text();
        PersistentData::SaveBasicData();
        return;
    }
    const std::int64_t waited = now.seconds - lastCharge->seconds;
    // Exactly 10800 seconds is not enough yet; the next check, ten seconds on, grants the play.
    if (waited <= kChargeCycle) return;

    // With 25000 seconds waited and 5 plays missing, 25000 / 10800 gives 2 plays, and the other
    // 3400 seconds are dropped. A wait of 90000 seconds would give 8, but only the 5 missing are
    // added.
    PersistentData::remainPlayCount += std::min(Saturate(waited / kChargeCycle), missing);
    PersistentData::lastChargePlayDate = now.Text();
    PersistentData::SaveBasicData();
}

}  // namespace

// Members are initialised in the order of their declaration, so the store links must stay declared
// ahead of the share texts built from them.
NonPlayManager::NonPlayManager()
    : Component(Order::Manager(1)),
      defaultPrivacyPolicyURL1(Settings::Text("links.privacyPolicy")),
      defaultRateURLGoogle(Settings::Text("links.androidStore")),
      defaultRateURLApple(Settings::Text("links.iosStore")),
      defaultShareTitleENG(Settings::Text("shareTitle.english")),
      defaultShareTitleKOR(Settings::Text("shareTitle.korean")),
      defaultShareTextENG1(kPitchEnglish + defaultRateURLGoogle),
      defaultShareTextKOR1(kPitchKorean + defaultRateURLGoogle),
      defaultShareTextENG2(kPitchEnglish + defaultRateURLApple),
      defaultShareTextKOR2(kPitchKorean + defaultRateURLApple) {}

void NonPlayManager::Wake() {
    // Returns before instance is set and before the tutorial and the UIManager are touched.
    if (!MainManager1::isLoaded) return LoadingScene::InitLoad();
    instance = this;
    m_mainHttp = object().Require<Http1>();
    TutorialManager::ClearUIs();
    TutorialManager::Check();
    UIManager::instance->nonPlayTutorialCanvas->SetActive(TutorialManager::isTutorial);
}

void NonPlayManager::Start() {
    if (MainManager1::m_loadFailure) return;
    Time::scale = 1;
    StartRoutine(SetRemainPlay());
    // GPGSLogin sets login1 after an attempt with either result, so this signs in again at later
    // starts of the menu.
    if (PersistentData::login1 == 1) StartRoutine(ProcGPGSLogin());

    // The defaults go in before the request, so the menus have values to work with while it is
    // under way or if it never completes.
    UseDefaults();
    RemoteSettings::onCompleted = {this, &NonPlayManager::HandleRemoteSettings};
    RemoteSettings::ForceUpdate();

    Audio1::SetMusic(PersistentData::musicVolume);
    Audio1::SetFX(PersistentData::soundVolume);
    Audio1::PlayMusic();
}

void NonPlayManager::UseDefaults() const {
    // The live settings are static and outlast this object, so each start of the scene puts them
    // back to the defaults.
    privacyPolicyURL1 = defaultPrivacyPolicyURL1;
    admobRatio1 = defaultAdmobRatio1;
    rewardAdCaps = defaultRewardAdCaps;
    unlockEndlessLevel = defaultUnlockEndlessLevel;
    unlockEndlessLevelAirport = defaultUnlockEndlessLevelAirport;
    rateURLGoogle = defaultRateURLGoogle;
    rateURLApple = defaultRateURLApple;
    shareTitleENG = defaultShareTitleENG;
    shareTitleKOR = defaultShareTitleKOR;
    shareTextENG1 = defaultShareTextENG1;
    shareTextKOR1 = defaultShareTextKOR1;
    shareTextENG2 = defaultShareTextENG2;
    shareTextKOR2 = defaultShareTextKOR2;
    PurchaseItems::k1 = defaultK1;
    PurchaseItems::k2 = defaultK2;
    PurchaseItems::SetData();
}

void NonPlayManager::HandleRemoteSettings(bool /*wasUpdatedFromServer*/, bool /*settingsChanged*/,
                                          int /*serverResponse*/) {
    SetRemoteSettings();
}

void NonPlayManager::SetRemoteSettings() const {
    privacyPolicyURL1 = RemoteSettings::Text("privacy_policy1", defaultPrivacyPolicyURL1);
    rewardAdCaps = RemoteSettings::Text("reward_ad_caps", defaultRewardAdCaps);
    unlockEndlessLevel = RemoteSettings::Int("unlock_endless_level", unlockEndlessLevel);
    rateURLGoogle = RemoteSettings::Text("rate_url_google", defaultRateURLGoogle);
    rateURLApple = RemoteSettings::Text("rate_url_apple", defaultRateURLApple);
    shareTitleENG = RemoteSettings::Text("share_title_eng", defaultShareTitleENG);
    shareTitleKOR = RemoteSettings::Text("share_title_kor", defaultShareTitleKOR);
    shareTextENG1 = RemoteShareText("share_text_eng1", defaultShareTextENG1);
    shareTextKOR1 = RemoteShareText("share_text_kor1", defaultShareTextKOR1);
    shareTextENG2 = RemoteShareText("share_text_eng2", defaultShareTextENG2);
    shareTextKOR2 = RemoteShareText("share_text_kor2", defaultShareTextKOR2);
    // A text that is not a number gives a cap of 0.
    AdManager1::m_videoAdsCaps = ParseInt(rewardAdCaps).value_or(0);
    PurchaseItems::k1 = RemoteSettings::Text("s_k1", defaultK1);
    PurchaseItems::k2 = RemoteSettings::Text("s_k2", defaultK2);
    PurchaseItems::SetData();
}

Routine NonPlayManager::SetRemainPlay() {
    while (!MainManager1::isPlaying) {
        UIManager::instance->m_dailyReward1->CheckDailyReward();
        RefillPlays();
        co_await Seconds(10);
    }
}

Routine NonPlayManager::ProcGPGSLogin() {
    co_await Seconds(0.5f);
    GPGSManager::LoginGPGS([](Login result) {
        if (result == Login::login && !MainManager1::isMobileTestPC) ReportScores1();
    });
}

void NonPlayManager::OpenRate() { Desktop::OpenLink(rateURLGoogle); }

void NonPlayManager::GPGSLogin(const GPGSManager::OnLoginResult& call) {
    // The callback is captured by copy, since the result may come after the caller's own object is
    // gone.
    GPGSManager::LoginGPGS([call](Login result) {
        PersistentData::login1 = 1;
        PersistentData::SaveBasicData();
        call(result);
        // The caller hears of the result first; the popup needs a message manager, which may be
        // absent by then.
        if (result != Login::loginFailed || !MessageManager::instance) return;
        MessageManager::popup1().ShowPopup("label_sign_in_failed", UI1::PopupUI1::ButtonTypeEnum::close,
                                           UI1::PopupOptions{.fontSize = 30});
    });
}

// RecordScore drops a score of 0.
void NonPlayManager::ReportScores1() {
    // One empty id, that of the score board, holds back all four reports.
    if (MainManager1::boardID_HighScore1.empty()) return;
    GPGSManager::RecordScore(PersistentData::score, MainManager1::boardID_HighScore1);
    GPGSManager::RecordScore(PersistentData::endlessBestScore1, MainManager1::boardID_HighScoreEndless);
    GPGSManager::RecordScore(PersistentData::endlessBestWave1, MainManager1::boardID_HighWaveEndless);
    GPGSManager::RecordScore(PersistentData::level(), MainManager1::boardID_HighLevel1);
}

}  // namespace dusk
