#pragma once

#include <string>

#include "shell/GPGSManager.h"

namespace dusk {

class Http1;

// Runs the menu scene beside the navigator: the live settings, the refill of plays, the sign-in and the score reports.
class NonPlayManager : public Component {
public:
    static inline Ref<NonPlayManager> instance;
    static inline Ref<Http1> m_mainHttp;

    // The live settings: the defaults below, until the remote settings replace them.
    static inline std::string privacyPolicyURL1, rateURLGoogle, rateURLApple;
    static inline std::string rewardAdCaps;
    static inline int admobRatio1 = 0;
    static inline int unlockEndlessLevel = 0;
    static inline int unlockEndlessLevelAirport = 0;
    static inline std::string shareTitleENG, shareTitleKOR;
    static inline std::string shareTextENG1, shareTextKOR1;  // with the link to the first store
    static inline std::string shareTextENG2, shareTextKOR2;  // and to the second

    // The constructor takes the links and the titles from the settings file.
    std::string defaultPrivacyPolicyURL1, defaultRateURLGoogle, defaultRateURLApple;
    std::string defaultRewardAdCaps = "0";
    int defaultAdmobRatio1 = 0;
    int defaultUnlockEndlessLevel = 2;
    int defaultUnlockEndlessLevelAirport = 4;
    std::string defaultShareTitleENG, defaultShareTitleKOR;
    std::string defaultShareTextENG1, defaultShareTextKOR1, defaultShareTextENG2, defaultShareTextKOR2;
    std::string defaultK1 = "b1d05c8a";  // puts the packs on sale
    std::string defaultK2 = "b1d05c8a";

    NonPlayManager();

    static void OpenRate();
    // Whatever the result, the menus sign in by themselves from then on. A failure is told in a popup.
    static void GPGSLogin(const GPGSManager::OnLoginResult& call);
    static void ReportScores1();

    void HandleRemoteSettings(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);
    void SetRemoteSettings() const;

    void Wake() override;
    void Start() override;

private:
    void UseDefaults() const;
    static Routine SetRemainPlay();
    static Routine ProcGPGSLogin();
};

}  // namespace dusk
