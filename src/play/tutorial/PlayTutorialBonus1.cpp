/*
 * Shows its single overlay after 45 seconds without a gun change, and closes it at the first
 * change.
 */
#include "play/tutorial/PlayTutorialBonus1.h"

#include "data/phases/Phases.h"
#include "play/weapons/WeaponShooting.h"

namespace dusk {
namespace {

enum Step { kBegin, kWaiting, kHinting, kDone };

}  // namespace

void PlayTutorialBonus1::Start() {
    if (!Phases::m_selectedPhase->m_isTutorial) object().SetActive(false);
}

void PlayTutorialBonus1::RunStep() {
    if (currGun.empty()) currGun = GunInHand();
    // Stays set even if he switches back, so a change made during the wait means the hint is never
    // shown.
    if (GunInHand() != currGun) isGhangeGun = true;

    if (m_step == kBegin) {
        StartTimer();
        m_step = kWaiting;
    } else if (m_step == kWaiting && !isGhangeGun && !Shooter().isReloading() && HasWaited(m_waitTime1)) {
        Play(0);
        m_step = kHinting;
    } else if (m_step == kHinting && isGhangeGun) {
        Close(0);
        m_step = kDone;
    }
}

}  // namespace dusk
