#pragma once

#include "data/player/PersistentData.h"
#include "play/hud/PlayPanel.h"

namespace dusk {

// Offers a dead player to go on, for gold. Closing it gives the phase up.
class MorePlay : public PlayPanel {
public:
    MorePlay() : PlayPanel(PersistentData::gold) {}

    static constexpr int kPrice = 10;

    void Close() override;

private:
    void ShowOffer() override { SetPrice(kPrice); }
    void Deliver() override;
};

}  // namespace dusk
