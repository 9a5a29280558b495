/*
 * Walks through a fixed list of steps, each with a condition in IsStepDone and an action in
 * FinishStep. RunStep checks the current step every frame unless the game is paused. Steps that
 * show a hint also note the ammunition, gun or bomb count that the next step compares against.
 */
#include "play/tutorial/PlayTutorial.h"

#include "data/player/PersistentData.h"
#include "play/aiming/AimMove.h"
#include "play/hud/AddAmmoUI.h"
#include "play/hud/MobileInputUI.h"
#include "play/hud/PlayUIManager.h"
#include "play/session/GamePlayManager.h"
#include "play/weapons/WeaponShooting.h"
#include "shell/TutorialManager.h"

namespace dusk {
namespace {

// The order is the script itself, as FinishStep moves on by adding one.
enum Step {
    kBegin,
    kBeforeAim,
    kAiming,
    kBeforeFire,
    kFiring,
    kBeforeAmmo,
    kOpeningAmmo,
    kBuyingAmmo,
    kClosingAmmo,
    kBeforeSwitch,
    kSwitching,
    kBeforeBomb,
    kThrowing,
};

// With fewer, the player has found the bomb button by himself.
constexpr int kBombsOfANovice = 4;

Object& AmmoPanel() { return *PlayUIManager::instance->m_addAmmoUI; }

}  // namespace

void PlayTutorial::Start() {
    if (TutorialManager::isTutorial) {
        PersistentData::tutorialStep = 1;
    } else {
        object().SetActive(false);
    }
}

void PlayTutorial::RunStep() {
    if (!PlayUIManager::m_isPaused && IsStepDone()) FinishStep();
}

bool PlayTutorial::IsStepDone() const {
    switch (m_step) {
        case kBegin: return true;
        case kBeforeAim: return HasWaited(1);
        case kAiming: return GamePlayManager::instance->m_aimMove->m_isAimMoving;
        case kBeforeFire: return HasWaited(0.5f);
        case kFiring: return MobileInputUI::m_isFire1 || MobileInputUI::m_isFire2;
        case kBeforeAmmo: return HasWaited(10);
        case kOpeningAmmo: return AmmoPanel().activeSelf();
        // Running out of means also ends the step, or a player who cannot buy would be stuck.
        case kBuyingAmmo: return ow->ammo != currAmmo || !AmmoPanel().Require<AddAmmoUI>().CanAfford();
        case kClosingAmmo: return !AmmoPanel().activeSelf();
        case kBeforeSwitch: return !Shooter().isReloading() && HasWaited(8);
        case kSwitching: return GunInHand() != currGun;
        case kBeforeBomb: return HasWaited(15);
        case kThrowing: return PersistentData::ownedBombCount != currBomb;
        // Reached after kThrowing, when the counter has passed the last step.
        default: return false;
    }
}

void PlayTutorial::FinishStep() {
    // Restarted at every step, so each wait counts from the end of the step before.
    StartTimer();
    switch (m_step++) {
        // The aim hint has no Close: it stays until Play(kFire) hides the others under the same
        // root.
        case kBeforeAim: return Play(kAim);
        case kBeforeFire: return Play(kFire);
        case kFiring: return Close(kFire);
        case kBeforeAmmo: return Play(kAddAmmo);
        case kOpeningAmmo:
            ow = Shooter().m_equipedWeapon->m_oWeapon;
            // Noted only now, so that shots fired earlier do not pass for a purchase.
            currAmmo = ow->ammo;
            return Play(kBuyAmmo);
        case kBuyingAmmo: return Play(kCloseAmmo);
        case kClosingAmmo: return Close(kCloseAmmo);
        case kBeforeSwitch: currGun = GunInHand(); return Play(kSwitchGun);
        case kSwitching: return Close(kSwitchGun);
        case kBeforeBomb:
            currBomb = PersistentData::ownedBombCount;
            if (currBomb >= kBombsOfANovice) return Play(kThrowBomb);
            // Replaces the increment made above. Once the gun in hand differs from currGun,
            // another 15 seconds pass before the bombs are counted again.
            m_step = kSwitching;
            return;
        case kThrowing: return Close(kThrowBomb);
        default: return;
    }
}

}  // namespace dusk
