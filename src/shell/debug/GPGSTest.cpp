#include "shell/debug/GPGSTest.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/core/Device.h"
#include "platform/core/Paths.h"
#include "platform/core/Settings.h"
#include "platform/services/RemoteSettings.h"
#include "platform/ui/Button.h"
#include "shell/GPGSManager.h"
#include "shell/GeneralShare.h"
#include "shell/Http1.h"
#include "shell/MainManager1.h"
#include "shell/Toast1.h"

namespace dusk {
namespace {

using AdPlace = AdManager1::PlacementEnum;

constexpr size_t kLinesKept = 12;
constexpr int kPageExcerpt = 1000;  // characters

}  // namespace

void GPGSTest::Start() {
    Bind("btnLoginGPGS", [this] { Login(); });
    Bind("btnAd_load_all", AdManager1::LoadAdsAll);
    Bind("btnAd_reward_show", [this] { ShowAdvert(AdPlace::rewardedVideo); });
    Bind("btnAd_interstitial_show", [this] { ShowAdvert(AdPlace::interstitial); });
    Bind("btnShowScore", [] { GPGSManager::ShowLeaderBoard(MainManager1::boardID_HighScoreEndless); });
    Bind("btnSetScore", [this] { ReportScore(1000); });
    Bind("btnSetScore2", [this] { ReportScore(3000); });
    Bind("btnShare1", [this] { SavePicture(); });
    Bind("btnShare2", [] { GeneralShare::shareText("Duskhold", "A test of sharing."); });
    Bind("btnPost1", [this] { FetchPrivacyPage(); });
    Bind("btnBack", Process::Quit);

    GPGSManager::onMessage({this, &GPGSTest::Print});
    AdManager1::onMessage({this, &GPGSTest::Print});
    m_deviceId->text = Desktop::DeviceId();
    privacyUrl_ = Settings::Text("links.privacyPolicy");
    RemoteSettings::onCompleted = {this, [this](bool, bool, int) { ReadRemoteSettings(); }};
    RemoteSettings::ForceUpdate();
    StartRoutine(ProcLogin());
}

void GPGSTest::Bind(std::string_view button, std::function<void()> action) {
    object().Descendant(button).Require<Button>().onClick.Add({this, std::move(action)});
}

void GPGSTest::Print(const std::string& message) {
    lines_.push_front("> " + message);
    if (lines_.size() > kLinesKept) lines_.pop_back();
    m_log->text = fmt::to_string(fmt::join(lines_, "\n"));
    if (MainManager1::isMobile) Toast1::LongToast(message);
}

void GPGSTest::ReadRemoteSettings() {
    privacyUrl_ = RemoteSettings::Text("privacy_policy1", privacyUrl_);
    Print(
        fmt::format("privacy_policy1: \"{}\", admob_ratio1: {}", privacyUrl_, RemoteSettings::Int("admob_ratio1", 0)));
}

Routine GPGSTest::ProcLogin() {
    co_await Seconds(0.1f);
    Login();
}

void GPGSTest::Login() {
    const auto onResult = [this](GPGSManager::LoginResultEnum result) {
        if (result != GPGSManager::LoginResultEnum::login) return Print("Sign-in failed");
        m_userImage->image = GPGSManager::userImage();
        Print("Signed in as " + GPGSManager::userName());
    };
    GPGSManager::LoginGPGS({this, onResult});
}

void GPGSTest::ShowAdvert(AdPlace placement) {
    using Result = MonoAdsHelperBase1::AdShowResult;
    const auto onResult = [this](MonoAdsHelperBase1::AdProvider, Result result, const std::string& message) {
        const char* end = result == Result::Finished ? "finished" : result == Result::Skipped ? "skipped" : "failed";
        Print(fmt::format("Advert {} {}", end, message));
    };
    if (!AdManager1::ShowAds(placement, {this, onResult})) Print("No such advert is loaded");
}

void GPGSTest::ReportScore(int score) {
    const auto onResult = [this, score](GPGSManager::RecordResultEnum result) {
        Print(
            fmt::format("Score {} {}", score, result == GPGSManager::RecordResultEnum::success ? "taken" : "refused"));
    };
    GPGSManager::RecordScore(score, MainManager1::boardID_HighScoreEndless, {this, onResult});
}

void GPGSTest::SavePicture() {
    const std::filesystem::path file = std::filesystem::path(Paths::DataDir()) / "cache" / "share.png";
    try {
        std::filesystem::create_directories(file.parent_path());
        m_shareImage->SavePng(file);
        Print("Saved " + file.string());
    } catch (const std::exception& error) {
        Print(error.what());
    }
}

void GPGSTest::FetchPrivacyPage() {
    const auto onFinished = [this](const HttpResponse& response) {
        Print(response.error.empty() ? fmt::format("{:.{}}", response.body, kPageExcerpt) : response.error);
    };
    object().Require<Http1>().Request(privacyUrl_, {}, {this, onFinished});
}

}  // namespace dusk
