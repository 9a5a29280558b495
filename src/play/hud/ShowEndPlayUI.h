/*
 * The screen is built to be varied by subclasses. They may bind other parts through BindParts and
 * set other colours and positions in look_, while the order of the steps, the figures and the
 * payment stay private to the base.
 */
#pragma once

#include <string>

#include "shell/MonoAdsHelperBase1.h"
#include "uikit/ButtonBasic1.h"

namespace dusk {

// The result screen. It works at time scale 0.
class ShowEndPlayUI : public Component {
public:
    Ref<Object> m_resultPanel;  // shown once the background has darkened
    Ref<Label> txtHead;
    Ref<Widget> m_score, m_kills, m_headshots, m_combo, m_earnedXP, m_rewards;  // the rows
    Ref<UI1::ButtonBasic1> m_btnContinue;
    Ref<UI1::ButtonBasic1> m_btnWatchingAD;

    // Above 0 means the phase was won.
    int m_playRsult = 0;  // a PlayOutcome
    int m_multiply = 2;   // what the advert does to the rewards

    void Wake() override;

    // Finishes only when the background has darkened and the panel is shown.
    Routine ShowPlayResult(int result);
    bool isReady() const { return m_resultPanel->activeInHierarchy(); }

protected:
    struct Look {
        Color shade{0, 0, 0, 0.7f};
        Color failedShade{0.2f, 0, 0, 0.7f};
        float firstRow = -80;
    };

    // Called by Wake. An override replaces the base version completely, so it must set imgEndBack
    // and connect both Continue and WatchAdvert.
    virtual void BindParts();
    void WatchAdvert();
    void Continue();

    // Read when the rows are laid out and when the fade starts, so a subclass can set it in its
    // constructor.
    Look look_;
    Ref<Picture> imgEndBack;

private:
    Routine ProcFade();
    void SetPlayResult(bool isDouble);
    void LayOutRows();
    void SetTitle(const std::string& val) { txtHead->text = val; }
    void SetScore(int val);
    void SetKills(int val, int cash);
    void SetHeadshots(int count, int cash);
    void SetCombo(int count, int cash, int gold);
    void SetEarnedXP(int val);
    void SetReward(int cash, int gold, bool isDouble);

    bool CanOfferAdvert() const;
    void HandleShowResult(MonoAdsHelperBase1::AdProvider provider, MonoAdsHelperBase1::AdShowResult result,
                          const std::string& message);
    Routine ProcShowMultiplied();

    int m_initEarnedCash = 0;
    int m_initEarnedGold = 0;
    bool hasContinued_ = false;
};

}  // namespace dusk
