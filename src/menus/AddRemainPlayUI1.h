#pragma once

#include "shell/MonoAdsHelperBase1.h"
#include "uikit/ButtonBasic1.h"

namespace dusk {

// The overlay that sells plays, for gold or for an advert.
class AddRemainPlayUI1 : public Component {
public:
    struct Offer {
        int gold;
        int plays;
    };
    static constexpr int kFew = 0, kAdvert = 1, kFull = 2;
    static constexpr Offer kOffers[] = {{5, 3}, {0, 3}, {15, 10}};  // by kind

    Ref<UI1::ButtonBasic1> buttonPayGold5, buttonPayGold15, buttonWatchingAD, m_buttonClose;

    // The full price is paid even if the cap cuts the gain.
    static void AddRemainPlay(int kind);
    void Close() const;
    void HandleShowResult(MonoAdsHelperBase1::AdProvider provider, MonoAdsHelperBase1::AdShowResult result,
                          const std::string& message);

    void Enable() override;
    void Start() override;

private:
    void Take(int kind) const;
    Routine procAdDelay() const;
};

}  // namespace dusk
