#pragma once

#include "data/player/PersistentData.h"
#include "play/hud/PlayPanel.h"

namespace dusk {

// Sells one bomb for gold.
class AddBombUI : public PlayPanel {
public:
    AddBombUI() : PlayPanel(PersistentData::gold) {}

    static constexpr int kPrice = 5;

    Ref<Label> m_txtCount;

private:
    void ShowOffer() override;
    void Deliver() override;
};

}  // namespace dusk
