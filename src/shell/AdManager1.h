#pragma once

#include "shell/MonoAdsHelperBase1.h"

namespace dusk {

// What the screens call for an advert. Its object, which also carries the adapter, is kept across scenes.
class AdManager1 : public Component {
public:
    using PlacementEnum = MonoAdsHelperBase1::PlacementEnum;

    static inline int m_videoAdsCount = 0;  // attempts today, shown or not
    static inline int m_videoAdsCaps = 0;   // from the remote settings; nothing is limited by it

    void Wake() override;
    void Start() override;

    // Pauses the music until the result. False, and no result ever comes, if no such advert is loaded.
    static bool ShowAds(PlacementEnum placement, const MonoAdsHelperBase1::OnShowResult& resultCallback);
    static bool IsReady(PlacementEnum placement);
    static void LoadAdsAll();

    // Where diagnostics go.
    static void onMessage(MonoAdsHelperBase1::OnMessage callback) { _onMessage = std::move(callback); }

private:
    static void CheckCapData();
    static void SaveCapData();
    static void PauseMusic();
    static void UnPauseMusic();

    static inline bool isPauseMusic = false;
    static inline MonoAdsHelperBase1::OnMessage _onMessage;
};

}  // namespace dusk
