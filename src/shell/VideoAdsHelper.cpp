#include "shell/VideoAdsHelper.h"

#include <fmt/core.h>

#include "platform/core/Settings.h"

namespace dusk {
namespace {

constexpr std::array kPlacementIds = {VideoAdsHelper::BANNER_PLACEMENT, VideoAdsHelper::VIDEO_PLACEMENT,
                                      VideoAdsHelper::REWARDED_VIDEO_PLACEMENT};

bool IsValid(VideoAdsHelper::PlacementEnum placement) { return size_t(placement) < kPlacementIds.size(); }

}  // namespace

void VideoAdsHelper::Init() {
    android_game_id = Settings::Text("adverts.androidGameId");
    ios_game_id = Settings::Text("adverts.iosGameId");
    Adverts::Initialize(android_game_id, *instance);
}

bool VideoAdsHelper::ShowAds(PlacementEnum placement, OnShowResult resultCallback) {
    if (!IsReady(placement)) {
        m_resultCallback = nullptr;
        LoadAds(placement);
        RaiseMessage(IsValid(placement) ? "광고가 준비되지 않았습니다." : "placement 값이 잘못 됐습니다.");
        return false;
    }
    m_resultCallback = std::move(resultCallback);
    Adverts::Show(kPlacementIds.at(size_t(placement)));
    return true;
}

void VideoAdsHelper::LoadAds(PlacementEnum placement) {
    if (IsValid(placement)) LoadAds(kPlacementIds.at(size_t(placement)));
}

void VideoAdsHelper::LoadAdsAll() {
    LoadAds(VIDEO_PLACEMENT);
    LoadAds(REWARDED_VIDEO_PLACEMENT);
}

bool VideoAdsHelper::GetLoaded(PlacementEnum placement) {
    return IsValid(placement) && m_loadedList.at(size_t(placement));
}

void VideoAdsHelper::SetLoaded(const std::string& placementId, bool value) {
    const auto found = std::ranges::find(kPlacementIds, placementId);
    if (found != kPlacementIds.end()) m_loadedList.at(found - kPlacementIds.begin()) = value;
}

void VideoAdsHelper::OnInitializationComplete() {
    RaiseMessage("Init Success");
    m_isInit = true;
    LoadAdsAll();
}

void VideoAdsHelper::OnInitializationFailed(const std::string& error, const std::string& message) {
    RaiseMessage(fmt::format("Init Failed: [{}]: {}", error, message));
    m_isInit = false;
}

void VideoAdsHelper::OnAdLoaded(const std::string& placement) {
    RaiseMessage("Load Success: " + placement);
    SetLoaded(placement, true);
}

void VideoAdsHelper::OnAdFailedToLoad(const std::string& placement, const std::string& error,
                                      const std::string& message) {
    RaiseMessage(fmt::format("Load Failed: [{}:{}] {}", error, placement, message));
    SetLoaded(placement, false);
}

void VideoAdsHelper::OnShowStart(const std::string& placement) {
    RaiseMessage("Ads Show Start: [" + placement + "]");
    SetLoaded(placement, false);
}

void VideoAdsHelper::OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) {
    RaiseMessage(fmt::format("Ads Show Failure: [{}:{}] {}", error, placement, message));
    LoadAds(placement);
    m_resultCallback(provider(), AdShowResult::Failed, message);
}

void VideoAdsHelper::OnShowComplete(const std::string& placement, AdvertEnd state) {
    const bool isCompleted = state == AdvertEnd::completed;
    const std::string stateName = isCompleted ? "COMPLETED" : "SKIPPED";
    RaiseMessage(fmt::format("Ads Show Complete: [{}] {}", placement, stateName));
    LoadAds(placement);
    m_resultCallback(provider(), isCompleted ? AdShowResult::Finished : AdShowResult::Skipped, stateName);
}

}  // namespace dusk
