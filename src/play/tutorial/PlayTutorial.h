#pragma once

#include "data/player/OwnedWeapons.h"
#include "play/tutorial/PlayHints.h"

namespace dusk {

// Leads a new player through aiming, firing, buying ammunition, switching guns and throwing a bomb.
class PlayTutorial : public PlayHints {
public:
    // The order of m_tutorialUIs.
    enum Overlay { kAim, kFire, kAddAmmo, kBuyAmmo, kCloseAmmo, kSwitchGun, kThrowBomb };

    void Start() override;

private:
    void RunStep() override;
    bool IsStepDone() const;
    void FinishStep();

    OwnedWeapons::ItemPtr ow;
    int currAmmo = 0;
    int currBomb = 0;
    std::string currGun;
};

}  // namespace dusk
