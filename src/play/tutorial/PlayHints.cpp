/*
 * Runs the current step each frame and tracks the one overlay on show, so that it can be hidden
 * while play is suspended and shown again afterwards.
 */
#include "play/tutorial/PlayHints.h"

#include "play/session/GamePlayManager.h"
#include "play/session/PlayerHealth.h"
#include "play/tutorial/TutorialUI.h"
#include "play/weapons/WeaponShooting.h"

namespace dusk {

void PlayHints::Frame() {
    const bool suspends = PlayerHealth::m_isDead || GamePlayManager::isFinalEnd;
    // Init is called only when the state changes; calling it every frame would restart the
    // overlay's opening.
    if (std::exchange(isSuspended_, suspends) != suspends && shown_) shown_->Init(!suspends);
    if (!suspends) RunStep();
}

void PlayHints::Play(int index) {
    shown_ = m_tutorialUIs.at(index);
    shown_->Init(true);
}

void PlayHints::Close(int index) {
    m_tutorialUIs.at(index)->Init(false);
    shown_ = nullptr;
}

WeaponShooting& PlayHints::Shooter() { return *GamePlayManager::instance->m_playerWeaponShooting; }

const std::string& PlayHints::GunInHand() { return Shooter().m_equipedWeapon->m_oWeapon->modelKey; }

}  // namespace dusk
