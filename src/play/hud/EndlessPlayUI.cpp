/*
 * Keeps the endless score on the screen and plays the bonus after a wave. The static methods work
 * through instance, so Start must have run before they are called. ShowSuccesSore starts the
 * animation and ends the running combo at the same time.
 */
#include "play/hud/EndlessPlayUI.h"

#include "platform/core/Strings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "play/enemies/EnemyManager.h"
#include "play/hud/Stopwatch.h"
#include "play/session/GamePlayManager.h"

namespace dusk {
namespace {

constexpr float kRestHeight = 100;
constexpr float kGoneHeight = 180;
constexpr float m_ascendSpeed = 0.1f;

}  // namespace

void EndlessPlayUI::Start() {
    instance = this;
    SetEndlessScore(GamePlayManager::totalPoints.m_endlessScore1);
    m_txtSuccessScore->object().SetActive(false);
}

void EndlessPlayUI::SetEndlessScore(int score) {
    // The parent is switched on as well, so the score becomes visible with its first value.
    instance->m_txtEndlessScore->object().parent()->SetActive(true);
    instance->m_txtEndlessScore->text = FormatAmount(score);
}

void EndlessPlayUI::ShowSuccesSore(int score, int gold) {
    instance->StartRoutine(instance->ProcShowSuccess(score, gold));
    EnemyManager::ResetComboPoint();
}

Routine EndlessPlayUI::ProcShowSuccess(int score, int gold) {
    co_await Seconds(1);
    // Only a wave that beats the map's best pays gold.
    const bool isNewBest = gold > 0;
    m_waveSaved->SetActive(isNewBest);
    m_imgGold->object().SetActive(isNewBest);
    m_txtGold->text = std::to_string(gold);
    m_txtSuccessScore->text = "+ " + std::to_string(score);
    m_txtSuccessScore->object().SetActive(true);

    // A reference into the widget, so changing y moves the label itself.
    float& y = m_txtSuccessScore->widget().position.y;
    float alpha = 1;
    y = kRestHeight;
    SetSuccessAlpha(alpha);
    co_await Seconds(1);

    Stopwatch watch;
    for (int step = 0; y < kGoneHeight; ++step) {
        co_await Seconds(kAnimationStep);
        const float steps = watch.LapSteps();
        // At one step per turn, 41 turns lift the bonus by 82, past the 80 it has to go, with an
        // alpha of about 0.18 left when it is switched off.
        y += float(step) * m_ascendSpeed * steps;
        alpha -= 0.02f * steps;
        SetSuccessAlpha(Clamp01(alpha));
    }
    // Read afresh, so that points added during the animation are shown too.
    SetEndlessScore(GamePlayManager::totalPoints.m_endlessScore1);
    m_txtSuccessScore->object().SetActive(false);
}

void EndlessPlayUI::SetSuccessAlpha(float alpha) {
    m_txtSuccessScore->color.a = alpha;
    m_imgGold->color.a = alpha;
    m_txtGold->color.a = alpha;
    m_waveSaved->Require<Label>().color.a = alpha;  // it goes with the score that it speaks of
}

}  // namespace dusk
