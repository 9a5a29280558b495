// The part of GamePlayManager that turns a tally into earnings, and pays them.

#include "data/phases/DonePhaseInfos.h"
#include "data/player/PersistentData.h"
#include "platform/core/Calendar.h"
#include "platform/core/Numbers.h"
#include "play/session/EndlessBests.h"
#include "play/session/GamePlayManager.h"
#include "play/session/Rewards.h"
#include "shell/GPGSManager.h"
#include "shell/MainManager1.h"
#include "shell/TutorialManager.h"

namespace dusk {
namespace {

// CalcResult adds each field named here from the phase to the run's totals, so a counter missing
// from this list stays out of them.
constexpr int PlayPoints1::*kCountersOfTheRun[] = {
    &PlayPoints1::m_headshotCount,  &PlayPoints1::m_headShotCash,        &PlayPoints1::m_KillsCount,
    &PlayPoints1::m_killsCash,      &PlayPoints1::m_comboGold,           &PlayPoints1::m_comboCash,
    &PlayPoints1::m_sumComboCount1, &PlayPoints1::m_earnedHeadShotScore, &PlayPoints1::m_earnedScore,
    &PlayPoints1::m_earnedXP,       &PlayPoints1::m_earnedCash,          &PlayPoints1::m_earnedGold,
};

void AddTo(int& sum, int amount) { sum = SaturatingAdd(sum, amount); }

// In the tutorial the callers still change the values in memory; only this write is skipped.
void SaveOutsideTutorial() {
    if (!TutorialManager::isTutorial) PersistentData::SaveBasicData();
}

}  // namespace

// Call it once per phase and before SavePhaseResult: a second call would add the same phase to
// totalPoints again.
void GamePlayManager::CalcResult() {
    PlayPoints1& points = phasePoints;
    const float rate = CompletionRate(m_completedLevel, m_preDoneLevel);
    points.m_earnedHeadShotScore = Truncate(rate * float(points.m_headshotPoint));
    // Each part is truncated before the sum. At a rate of 0.5, 75 kill points and 25 headshot
    // points give 37 + 12 = 49, not 50.
    points.m_earnedScore = SaturatingAdd(Truncate(rate * float(points.m_killPoint)), points.m_earnedHeadShotScore);
    points.m_earnedXP = points.m_earnedScore;
    points.m_earnedCash = points.m_killsCash;

    // The rate does not touch cash. A replay earns the kill cash alone, while headshot cash, combo
    // rewards and the phase's own reward need a first completion.
    const bool isFirstCompletion = m_completedLevel > 0 && m_preDoneLevel <= 0;
    if (isFirstCompletion) {
        AddTo(points.m_earnedCash, points.m_headShotCash);
        AddTo(points.m_earnedCash, points.m_comboCash);
        AddTo(points.m_earnedCash, m_phase1->m_rewardCash);
        AddTo(points.m_earnedGold, points.m_comboGold);
        AddTo(points.m_earnedGold, m_phase1->m_rewardGold);
    }
    // Has to come last, once the earned amounts are final.
    for (const auto counter : kCountersOfTheRun) AddTo(totalPoints.*counter, points.*counter);
}

// Pays out phasePoints, not totalPoints, so phases already paid are not counted twice. Each call
// pays again.
void GamePlayManager::SavePhaseResult() {
    const PlayPoints1& points = phasePoints;
    AddTo(PersistentData::score, points.m_earnedScore);
    AddTo(PersistentData::xpScore, points.m_earnedXP);
    AddTo(PersistentData::money, points.m_earnedCash);
    AddTo(PersistentData::gold, points.m_earnedGold);
    AddTo(PersistentData::kills, points.m_KillsCount);
    AddTo(PersistentData::headshots, points.m_headshotCount);
    SaveOutsideTutorial();
    GPGSManager::RecordScore(PersistentData::score, MainManager1::boardID_HighScore1, nullptr);
    // The record below is kept per phase, so an endless run stops after the player's totals.
    if (m_isEndless) return;

    const DonePhaseInfo result{
        .phaseKey = m_phase1->m_key,
        .completedLevel = m_completedLevel,
        .earnedScore = points.m_earnedScore,
        .earnedXp = points.m_earnedXP,
        .earnedCash = points.m_earnedCash,
        .earnedGold = points.m_earnedGold,
        .kills = points.m_KillsCount,
        .headshots = points.m_headshotCount,
        .donePlayDate = Calendar::Now().Text(),
        .donePlayTime = Truncate(m_playTime),
    };
    DonePhaseInfos::Save(*Phases::m_selectedPhase, result);
}

// The members of best refer to values kept elsewhere, which is why a const object can be assigned
// through. A tie changes nothing: with a best of 12, wave 12 returns and wave 13 is stored, along
// with the score at that moment, even if that is lower than before.
void GamePlayManager::SaveEndlessWaves() {
    const EndlessBests best = EndlessBests::Of(m_endlessKind);
    if (best.wave >= m_endlessWave) return;

    best.wave = m_endlessWave;
    best.waveScore = totalPoints.m_endlessScore1;
    SaveOutsideTutorial();
    GPGSManager::RecordScore(best.wave, best.waveBoard, nullptr);
}

// Judged apart from the wave, so a run can set a best score without reaching a new wave.
void GamePlayManager::SaveEndlessScores() {
    const EndlessBests best = EndlessBests::Of(m_endlessKind);
    if (best.score >= totalPoints.m_endlessScore1) return;

    best.score = totalPoints.m_endlessScore1;
    SaveOutsideTutorial();
    GPGSManager::RecordScore(best.score, best.scoreBoard, nullptr);
}

}  // namespace dusk
