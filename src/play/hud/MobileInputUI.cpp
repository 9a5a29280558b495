/*
 * Button callbacks and the physics step write static flags, which the gun and aim code takes
 * through the getters. The fire button sets its flag on press and clears it on release, while the
 * one-shot buttons only set theirs and leave the clearing to the reader. Pausing and adding bombs
 * skip the flags and go straight to PlayUIManager.
 */
#include "play/hud/MobileInputUI.h"

#include "platform/input/BackHandler.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "play/hud/PlayUIManager.h"
#include "shell/Audio1.h"
#include "shell/MainManager1.h"
#include "shell/TutorialManager.h"

namespace dusk {
namespace {

void PauseOnBack() {
    if (MainManager1::isMobileTestPC || !TutorialManager::isTutorial) PlayUIManager::PausePlay(true);
}

}  // namespace

// The flags are static and outlive this object, so a press nobody read would otherwise carry over
// into the next play.
void MobileInputUI::Wake() { m_isFire1 = m_isFire2 = m_isReload = m_isBomb = m_isWeapon = m_isSwitchAimPoint = false; }

void MobileInputUI::Start() {
    const auto clickOf = [this](std::string_view path) -> Event<>& {
        return object().Child(path).Require<Button>().onClick;
    };
    clickOf("HUDPause/BtnHudPause").Add([] { PlayUIManager::PausePlay(true); });
    clickOf("BtnReload").Add([] { m_isReload = true; });
    clickOf("BtnBomb").Add([] { m_isBomb = true; });
    clickOf("BtnSwitchWeapon").Add([] { m_isWeapon = true; });
    clickOf("BtnSwitchAimPoint").Add([] { m_isSwitchAimPoint = true; });
    btnAddBomb->onClick.Add([] {
        Audio1::PlayMenuSelected1();
        PlayUIManager::AddGrenade();
    });

    auto& trigger = object().Child("BtnFire").Require<PointerTrigger>();
    trigger.onDown.Add([] { m_isFire1 = true; });
    trigger.onUp.Add([] { m_isFire1 = false; });

    object().Add<BackHandler>(BackHandler::Level::screen, PauseOnBack);
}

void MobileInputUI::PhysicsStep() {
    if (!MainManager1::isMobileTestPC) return;

    // A tap of the key may be over before the next step comes.
    m_isFire2 = Input::KeyHeld(Key::Space) || Input::KeyPressed(Key::Space);
    // Sets but does not clear, so a step without the key keeps an unread tap of the bomb button.
    if (Input::KeyPressed(Key::B)) m_isBomb = true;
}

}  // namespace dusk
