/*
 * Takes the player from the end of a play to the next scene. ShowPlayResult notes the outcome and
 * the earnings, fills in the rows, darkens the background and then shows the panel. An advert
 * watched to its end multiplies the earnings in the tallies and fills the rows again from them.
 * Continue saves the phase and leaves. The rows are filled from GamePlayManager::totalPoints, so a
 * change to the tallies shows only after another SetPlayResult.
 */
#include "play/hud/ShowEndPlayUI.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "play/aiming/AimPointer.h"
#include "play/session/GamePlayManager.h"
#include "shell/AdManager1.h"
#include "shell/Audio1.h"
#include "shell/LoadingScene.h"
#include "shell/MainManager1.h"
#include "shell/TutorialManager.h"
#include "uikit/MessageManager.h"

namespace dusk {
namespace {

constexpr auto kPlacement = AdManager1::PlacementEnum::rewardedVideo;
constexpr float kRowHeight = 40;

// Returns the label so that the caller can go on to hide or colour it.
Label& ShowAmount(const Widget& row, std::string_view name, int amount) {
    auto& label = row.object().Child(name).Require<Label>();
    label.text = FormatAmount(amount);
    return label;
}

void ShowCashIfAny(const Widget& row, int cash) {
    ShowAmount(row, "txtEarnedMoneyVal", cash).object().SetActive(cash > 0);
    row.object().Child("ImageMoney").SetActive(cash > 0);
}

}  // namespace

void ShowEndPlayUI::Wake() {
    BindParts();
    // LayOutRows relies on this: it closes the gap of the score row when that row is inactive.
    m_score->object().SetActive(GamePlayManager::m_isEndless);
}

void ShowEndPlayUI::BindParts() {
    imgEndBack = object().Child("ImgBackground").Require<Picture>();
    m_btnContinue->OnClick({this, &ShowEndPlayUI::Continue});
    m_btnWatchingAD->OnClick({this, &ShowEndPlayUI::WatchAdvert});
}

Routine ShowEndPlayUI::ShowPlayResult(int result) {
    object().SetActive(true);
    m_playRsult = result;
    // The advert multiplies these noted sums and not the running ones. With 500 earned and a
    // factor of 3 the tally becomes 1500, and it would stay 1500 if the result were reported
    // twice.
    m_initEarnedCash = GamePlayManager::totalPoints.m_earnedCash;
    m_initEarnedGold = GamePlayManager::totalPoints.m_earnedGold;
    // Drawn once, before the button's label is filled, so the factor the player reads is the one
    // that is paid.
    m_multiply = Random::Int(0, 2) == 1 ? 3 : 2;

    m_btnWatchingAD->m_label1->m_vals = {std::to_string(m_multiply)};
    m_btnWatchingAD->object().SetActive(CanOfferAdvert());
    if (AimPointer::selecedAimPointer) AimPointer::selecedAimPointer->object().SetActive(false);
    SetPlayResult(false);

    co_await ProcFade();
    m_resultPanel->SetActive(true);
}

Routine ShowEndPlayUI::ProcFade() {
    const Color target = m_playRsult == PlayOutcome::failed ? look_.failedShade : look_.shade;
    Color& shade = imgEndBack->color;
    shade = Color(0);
    // Each round closes a share of the remaining gap equal to five times the real wait. A wait of
    // 0.1 s halves it, so an alpha bound for 0.7 goes 0.35, 0.525 and on, and is close enough
    // after about 17 rounds. A wait of 0.2 s or more is clamped to 1 and lands on the target at
    // once.
    while (glm::distance(shade, target) >= 1e-5f) {
        const double before = Time::PreciseRealNow();
        co_await RealSeconds(0.1f);
        shade = glm::mix(shade, target, Clamp01(float(Time::PreciseRealNow() - before) * 5));
    }
}

void ShowEndPlayUI::SetPlayResult(bool isDouble) {
    const PlayPoints1& run = GamePlayManager::totalPoints;
    // Endless play is titled by its wave, whatever the outcome was.
    if (GamePlayManager::m_isEndless) {
        SetTitle("Wave " + std::to_string(GamePlayManager::m_endlessWave));
        SetScore(run.m_endlessScore1);
    } else if (m_playRsult > 0) {
        SetTitle("Mission Complete");
    } else {
        SetTitle(m_playRsult == PlayOutcome::failed ? "Mission Failed" : "Mission Abort");
    }
    LayOutRows();
    SetKills(run.m_KillsCount, run.m_killsCash);
    SetHeadshots(run.m_headshotCount, run.m_headShotCash);
    SetCombo(run.m_sumComboCount1, run.m_comboCash, run.m_comboGold);
    SetEarnedXP(run.m_earnedXP);
    SetReward(run.m_earnedCash, run.m_earnedGold, isDouble);
}

void ShowEndPlayUI::LayOutRows() {
    float y = look_.firstRow;
    for (const auto& row : {m_score, m_kills, m_headshots, m_combo, m_earnedXP}) {
        // Only the score row gives up its place; a hidden combo or XP row keeps its slot. With a
        // first row at -80, a campaign puts the kills at -80 and the rewards at -250, and endless
        // play puts the score at -80 and the rewards at -290.
        if (row == m_score && !row->object().activeSelf()) continue;
        row->position.y = y;
        y -= kRowHeight;
    }
    m_rewards->position.y = y - 10;
}

void ShowEndPlayUI::SetScore(int val) { ShowAmount(*m_score, "txtVal", val); }

void ShowEndPlayUI::SetKills(int val, int cash) {
    ShowAmount(*m_kills, "txtKillsVal", val);
    ShowCashIfAny(*m_kills, cash);
}

void ShowEndPlayUI::SetHeadshots(int count, int cash) {
    ShowAmount(*m_headshots, "txtHeadshotsVal", count);
    ShowCashIfAny(*m_headshots, cash);
}

void ShowEndPlayUI::SetCombo(int count, int cash, int gold) {
    m_combo->object().SetActive(cash > 0 || gold > 0);
    ShowAmount(*m_combo, "txtComboCount", count);
    ShowAmount(*m_combo, "txtComboCash", cash);
    ShowAmount(*m_combo, "txtComboGold", gold);
}

void ShowEndPlayUI::SetEarnedXP(int val) {
    m_earnedXP->object().SetActive(val > 0);
    ShowAmount(*m_earnedXP, "txtEarnedXPVal", val);
}

void ShowEndPlayUI::SetReward(int cash, int gold, bool isDouble) {
    m_rewards->object().SetActive(cash > 0 || gold > 0);
    Label& cashText = ShowAmount(*m_rewards, "txtEarnedMoneyVal", cash);
    Label& goldText = ShowAmount(*m_rewards, "txtEarnedGoldVal", gold);
    // Only colours the sums, since the totals already hold the multiplied amounts. The factor may
    // also be 3.
    if (isDouble) cashText.color = goldText.color = Color(1, 0, 0, 1);
}

bool ShowEndPlayUI::CanOfferAdvert() const {
    const bool isFirstWin = m_playRsult > 0 && GamePlayManager::m_preDoneLevel <= 0;
    const bool isCampaign = !TutorialManager::isTutorial && !GamePlayManager::m_isEndless;
    // The advert service is asked last, and only after a win in the campaign with m_preDoneLevel
    // at 0 or below.
    return isFirstWin && isCampaign && AdManager1::IsReady(kPlacement);
}

void ShowEndPlayUI::WatchAdvert() {
    Audio1::PlayMenuSelected1();
    if (AdManager1::ShowAds(kPlacement, {this, &ShowEndPlayUI::HandleShowResult})) return;
    MessageManager::popup1().ShowPopup("label_exceeded_ads", UI1::PopupUI1::ButtonTypeEnum::confirm);
}

void ShowEndPlayUI::HandleShowResult(MonoAdsHelperBase1::AdProvider /*provider*/,
                                     MonoAdsHelperBase1::AdShowResult result, const std::string& /*message*/) {
    // After any other result the earnings stay as they were, and the button stays too.
    if (result != MonoAdsHelperBase1::AdShowResult::Finished) return;

    // At once, so that even the quickest Continue pays what was earned.
    for (PlayPoints1* tally : {&GamePlayManager::phasePoints, &GamePlayManager::totalPoints}) {
        tally->m_earnedCash = SaturatingMultiply(m_initEarnedCash, m_multiply);
        tally->m_earnedGold = SaturatingMultiply(m_initEarnedGold, m_multiply);
    }
    StartRoutine(ProcShowMultiplied());
}

Routine ShowEndPlayUI::ProcShowMultiplied() {
    co_await RealSeconds(0.1f);
    SetPlayResult(true);
    m_btnWatchingAD->object().SetActive(false);
}

void ShowEndPlayUI::Continue() {
    // A second tap while the scene is changing must not save the phase again. The flag is not
    // cleared, so one screen continues only once.
    if (std::exchange(hasContinued_, true)) return;

    GamePlayManager::instance->SavePhaseResult();
    if (Phases::m_selectedPhase->m_isLast1 && m_playRsult > 0) {
        LoadingScene::SwitchScene(kCompleteGameScene, "", true);
    } else {
        MainManager1::EndPlay();
    }
}

}  // namespace dusk
