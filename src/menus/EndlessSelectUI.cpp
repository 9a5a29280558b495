/*
 * Binds a button to each endless map, with its best wave as a label, and leads to the screen that
 * starts the run.
 */
#include "menus/EndlessSelectUI.h"

#include "data/player/PersistentData.h"
#include "menus/EndlessUI.h"
#include "menus/NonPlayManager.h"
#include "menus/UIManager.h"

namespace dusk {

void EndlessSelectUI::Start() {
    BindShopAndEquipment();
    BindMap(*m_btnCity1, Phases::PhaseKindEnum1::endless_city1, PersistentData::endlessBestWave1);
    BindMap(*m_btnAirport1, Phases::PhaseKindEnum1::endless_airport1, PersistentData::endlessBestWave2);
    // A best wave above 0 means the map has been played, so its button is left as it is.
    if (PersistentData::endlessBestWave2 > 0) return;

    const int level = NonPlayManager::unlockEndlessLevelAirport;
    m_btnAirport1->set_isLocked(PersistentData::level() >= level);
    m_btnAirport1->m_txtUnlock1->m_vals = {std::to_string(level)};
    m_btnAirport1->SetUnlockLabel("label_unlock_at");
}

void EndlessSelectUI::BindMap(UI1::ButtonBasic1& button, Phases::PhaseKindEnum1 kind, int bestWave) {
    if (bestWave > 0) button.SetLable2("Wave " + std::to_string(bestWave));
    const auto open = [this, kind] {
        // Set before GoTo, since EndlessUI reads the kind when it is enabled.
        EndlessUI::m_currEndlessKind = kind;
        GoTo(UIManager::instance->endlessUI);
    };
    button.OnClick({this, open});
}

}  // namespace dusk
