#pragma once

#include "platform/services/Adverts.h"
#include "shell/MonoAdsHelperBase1.h"

namespace dusk {

// Keeps the advertising service's placements loaded, and turns its callbacks into one result for each show.
class VideoAdsHelper final : public MonoAdsHelperBase1, private AdvertListener {
public:
    static constexpr const char* BANNER_PLACEMENT = "banner";
    static constexpr const char* VIDEO_PLACEMENT = "video";
    static constexpr const char* REWARDED_VIDEO_PLACEMENT = "rewardedVideo";

    static inline Ref<VideoAdsHelper> instance;
    static inline bool m_isInit = false;
    static inline std::string android_game_id, ios_game_id;

    void Wake() override { instance = this; }
    void Destroy() override { Adverts::Forget(*this); }
    AdProvider provider() const override { return AdProvider::VideoAd; }

    static void Init();
    static bool IsReady(PlacementEnum placement) { return instance && m_isInit && GetLoaded(placement); }
    // False, and no result ever comes, if the placement is not ready.
    bool ShowAds(PlacementEnum placement, OnShowResult resultCallback);

    static void LoadAds(PlacementEnum placement);
    static void LoadAds(const std::string& placementId) { Adverts::Load(placementId); }
    static void LoadAdsAll();
    static bool GetLoaded(PlacementEnum placement);
    static void SetLoaded(const std::string& placementId, bool value);

private:
    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& error, const std::string& message) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) override;
    void OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) override;
    void OnShowStart(const std::string& placement) override;
    void OnShowComplete(const std::string& placement, AdvertEnd state) override;
};

}  // namespace dusk
