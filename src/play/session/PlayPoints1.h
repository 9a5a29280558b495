#pragma once

namespace dusk {

// The tally of one phase, one endless wave or a whole run.
struct PlayPoints1 {
    void Reset();

    void KillEnemy(int score, int cash);
    void AddHeadShotPoint(int point, int cash);
    // One more head shot in a row. Pass both amounts as 0; they come back as what this step paid.
    void AddComboPoint(int point, int& addCash, int& addGold);

    int m_remainEnemy = 0;
    int m_headshotPoint = 0;
    int m_headshotCount = 0;
    int m_headShotCash = 0;
    int m_killPoint = 0;
    int m_KillsCount = 0;
    int m_killsCash = 0;
    int m_comboGold = 0;
    int m_comboCash = 0;
    int m_comboCount1 = 0;  // -1 when no combo runs
    int m_sumComboCount1 = 0;
    int m_earnedScore = 0;
    int m_earnedXP = 0;
    int m_earnedCash = 0;
    int m_earnedGold = 0;
    int m_earnedHeadShotScore = 0;
    int m_endlessScore1 = 0;  // kept by the run's tally only
};

}  // namespace dusk
