/*
 * Buying hides the panel, saves and continues the play; closing resumes time through the base
 * class, then ends the phase as failed.
 */
#include "play/hud/MorePlay.h"

#include "play/session/GamePlayManager.h"

namespace dusk {

void MorePlay::Deliver() {
    object().SetActive(false);
    PersistentData::SaveBasicData();
    GamePlayManager::instance->DeathContinePlay();
}

void MorePlay::Close() {
    PlayPanel::Close();
    GamePlayManager::instance->EndPhase(PlayOutcome::failed, false);
}

}  // namespace dusk
