#pragma once

#include "data/player/OwnedWeapons.h"
#include "data/player/PersistentData.h"
#include "play/hud/PlayPanel.h"

namespace dusk {

// Sells three magazines for the weapon in hand.
class AddAmmoUI : public PlayPanel {
public:
    AddAmmoUI() : PlayPanel(PersistentData::money) {}

    Ref<Label> m_txtAmmo;  // the reserve

private:
    void ShowOffer() override;
    void Deliver() override;

    OwnedWeapons::ItemPtr ow;
};

}  // namespace dusk
