#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"

namespace dusk {

// The base of an adapter to an advertising service, and the advert types that the screens use.
class MonoAdsHelperBase1 : public Component {
public:
    enum class PlacementEnum { banner = 0, interstitial = 1, rewardedVideo = 2 };
    enum class AdShowResult { Failed = 0, Skipped = 1, Finished = 10 };
    enum class AdProvider { Unknown = 0, VideoAd = 1, AdMob_Reward = 2, AdMob_Interstitial = 3 };
    using OnShowResult = Callback<AdProvider, AdShowResult, const std::string&>;
    using OnMessage = Callback<const std::string&>;

    virtual AdProvider provider() const = 0;

    // Where diagnostics go.
    static void onMessage(OnMessage callback) { _onMessage = std::move(callback); }
    static void RaiseMessage(const std::string& text) { _onMessage(text); }

protected:
    static inline std::array<bool, 3> m_loadedList{};  // by placement

    OnShowResult m_resultCallback;

private:
    static inline OnMessage _onMessage;
};

}  // namespace dusk
