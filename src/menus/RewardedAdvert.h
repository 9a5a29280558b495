#pragma once

#include "shell/AdManager1.h"
#include "uikit/MessageManager.h"

namespace dusk {

// Shows a rewarded advert, or tells the player that none is to be had.
inline void ShowRewardedAdvert(const MonoAdsHelperBase1::OnShowResult& onResult) {
    if (AdManager1::ShowAds(AdManager1::PlacementEnum::rewardedVideo, onResult)) return;
    MessageManager::popup1().ShowPopup("label_exceeded_ads", UI1::PopupUI1::ButtonTypeEnum::confirm);
}

}  // namespace dusk
