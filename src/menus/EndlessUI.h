#pragma once

#include <vector>

#include "data/phases/Phases.h"
#include "menus/HubScreen.h"
#include "play/session/Rewards.h"

namespace dusk {

// One endless map: its bests, the gold for the next waves, and the start of a run.
class EndlessUI : public HubScreen {
public:
    static inline Phases::PhaseKindEnum1 m_currEndlessKind = Phases::PhaseKindEnum1::endless_city1;

    Ref<SetLanguage1> m_txtTitle;
    Ref<Label> m_txtBestWave, m_txtBestScore;
    Ref<UI1::ButtonBasic1> m_btnPlayNew, m_btnPlaySaved;
    Ref<Button> m_btnRanking, m_btnWaveRanking;
    std::vector<Ref<Label>> rewardWaves, rewardVals;  // the rows of the reward list
    Ref<Object> cityPicture, airportPicture;

    static int GetRewardGold(int wave) { return EndlessRewardGold(wave); }

    void Start() override;
    void Enable() override { SetEndlessKind(); }
    void Redraw() override { SetTitle(); }

private:
    static bool IsCity() { return m_currEndlessKind == Phases::PhaseKindEnum1::endless_city1; }
    static void StartPlay(int wave, int score);
    static void Ranking(const std::string& boardID, int score);
    void SetEndlessKind();
    void SetTitle() const;
    void SetInfo() const;

    int m_startWave = 1;
    int m_endlessBestWave = 0, m_endlessBestWaveScore = 0, m_endlessBestScore = 0;
    std::string m_boardID_HighScoreEndless, m_boardID_HighWaveEndless;
};

}  // namespace dusk
