/*
 * Decides what may interrupt a play and shows the centre banner. The static calls work through the
 * instance that Wake registers, so none of them may come earlier. Requests to open a panel or to
 * pause must pass CanInterrupt before they stop time through GamePlayManager. The pause popup
 * leads on to a second question, and only confirming that one ends the phase.
 */
#include "play/hud/PlayUIManager.h"

#include "platform/ui/Label.h"
#include "play/hud/ScreenEffect.h"
#include "play/hud/Stopwatch.h"
#include "play/session/GamePlayManager.h"
#include "shell/Audio1.h"
#include "uikit/MessageManager.h"
#include "uikit/PopupUI1.h"

namespace dusk {
namespace {

using UI1::PopupUI1;

constexpr float kRaisedBanner = 90;
constexpr float kPopHold = 0.8f;  // seconds

}  // namespace

void PlayUIManager::Wake() {
    instance = this;
    m_isPaused = false;
    m_playUICanvas->SetActive(true);
    m_popupCanvas->SetActive(true);
    for (const auto& panel : {m_morePlayUI, m_endPlayUI, m_addAmmoUI, m_addGrenadeUI}) panel->SetActive(false);
    m_endlessPlayUI->SetActive(GamePlayManager::m_isEndless);
    SetMainText("");
}

void PlayUIManager::SetMainText(const std::string& msg, float time, int position, int size, std::optional<Color> color,
                                int aniKind) {
    Label& banner = *instance->m_txtMain;
    // An empty message hides the banner, which is how the timed clearing works.
    banner.object().SetActive(!msg.empty());
    banner.widget().position = {0, position == 1 ? kRaisedBanner : 0};
    banner.color = color.value_or(Color(1));
    banner.style.size = float(size);
    banner.text = msg;

    if (aniKind == 1) instance->StartRoutine(instance->ProcPopMainText());
    if (time > 0) instance->StartRoutine(ProcClearMainText(time));
}

Routine PlayUIManager::ProcClearMainText(float time) {
    co_await Seconds(time);
    SetMainText("");
}

Routine PlayUIManager::ProcPopMainText() {
    const auto show = [this](float scale, float alpha) {
        m_txtMain->object().SetLocalScale(Vec3(scale));
        m_txtMain->color.a = alpha;
    };
    for (int pop = 0; pop < 3; ++pop) {
        float scale = 1.5f;
        float alpha = 0.2f;
        // On time, the scale falls from 1.5 to 1 in about 10 steps of 0.02 s, while alpha climbs
        // from 0.2 to about 0.9. A wait that really took 0.04 s counts as two steps, so the pop
        // lasts as long at a low frame rate.
        for (Stopwatch watch; scale > 1;) {
            show(scale, alpha);
            co_await Seconds(kAnimationStep);
            const float steps = watch.LapSteps();
            alpha = std::min(alpha + 0.07f * steps, 1.0f);
            scale -= 0.05f * steps;
        }
        // The loop ends without showing its last values, which may have passed 1, so the exact end
        // state is set here.
        show(1, 1);
        co_await Seconds(kPopHold);
    }
    // The animation clears the banner itself, so aniKind 1 needs no time argument.
    co_await ProcClearMainText(kPopHold);
}

void PlayUIManager::ShowDamageImage(int idx, float alpha) { instance->m_screenEffect->StartEffect(idx, alpha); }

bool PlayUIManager::CanInterrupt() const {
    const bool isPanelOpen = m_addAmmoUI->activeSelf() || m_addGrenadeUI->activeSelf() || m_morePlayUI->activeSelf();
    return !GamePlayManager::isFinalEnd && !m_isPaused && !isPanelOpen;
}

void PlayUIManager::OpenPanel(Object& panel) {
    if (!CanInterrupt()) return;
    GamePlayManager::PausePlay(true);
    panel.SetActive(true);
}

void PlayUIManager::AddAmmo() { instance->OpenPanel(*instance->m_addAmmoUI); }
void PlayUIManager::AddGrenade() { instance->OpenPanel(*instance->m_addGrenadeUI); }

void PlayUIManager::ShowMorePlay() {
    // Must come first, because CanInterrupt refuses while a panel or the pause is open. After the
    // final end the offer is still refused.
    CloseInterruptions();
    instance->OpenPanel(*instance->m_morePlayUI);
}

void PlayUIManager::CloseInterruptions() {
    PlayUIManager& ui = *instance;
    for (const auto& panel : {ui.m_morePlayUI, ui.m_addAmmoUI, ui.m_addGrenadeUI}) panel->SetActive(false);
    if (ui.pausePopup_) ui.pausePopup_->CloseUI();
    PausePlay(false);
}

void PlayUIManager::PausePlay(bool isPause) {
    // Only a request to pause can be refused; a request to resume goes through even when nothing
    // is paused.
    if (isPause && !instance->CanInterrupt()) return;

    m_isPaused = isPause;
    if (isPause) instance->ShowPausePopup();
    GamePlayManager::PausePlay(isPause);
}

void PlayUIManager::ShowPausePopup() {
    const auto onResult = [this](PopupUI1::ResultEnum result) {
        Audio1::PlayMenuSelected1();
        const bool wantsToQuit = result == PopupUI1::ResultEnum::confirm;
        // Written for both answers, so that no value from an earlier answer is left behind.
        pausePopup_->m_notClose = wantsToQuit;
        if (wantsToQuit) {
            AskToQuit();
        } else {
            PausePlay(false);
        }
    };
    Audio1::PlayMenuSelected1();
    pausePopup_ = MessageManager::popup1();
    pausePopup_->ShowPopup("label_pause", "button_quit", "button_resume", {this, onResult}, {.fontSize = 60});
}

void PlayUIManager::AskToQuit() {
    // The callback holds its own copy of the reference, because this local may be gone by the time
    // the player answers.
    const Ref<PopupUI1> question = MessageManager::popup1();
    const auto onResult = [question](PopupUI1::ResultEnum result) {
        // With any other answer m_isPaused stays true, and time stays stopped.
        if (result != PopupUI1::ResultEnum::confirm) return;
        question->m_allClose = true;
        GamePlayManager::instance->EndPhase(PlayOutcome::abort, true);
    };
    question->ShowPopup("label_exit1", PopupUI1::ButtonTypeEnum::yes_no, onResult,
                        {.width = 500, .height = 350, .closeParent = &pausePopup_->object()});
}

}  // namespace dusk
