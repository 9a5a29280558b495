#pragma once

#include "data/phases/Phases.h"
#include "menus/HubScreen.h"

namespace dusk {

// The choice between the two endless maps.
class EndlessSelectUI : public HubScreen {
public:
    Ref<UI1::ButtonBasic1> m_btnCity1, m_btnAirport1;

    void Start() override;

private:
    void BindMap(UI1::ButtonBasic1& button, Phases::PhaseKindEnum1 kind, int bestWave);
};

}  // namespace dusk
