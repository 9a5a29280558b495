/*
 * Shows how many bombs are owned beside a fixed price, and on delivery adds one and passes the new
 * count to the weapon and the screen.
 */
#include "play/hud/AddBombUI.h"

#include "platform/core/Strings.h"
#include "play/hud/ShowMobileUI.h"
#include "play/session/GamePlayManager.h"
#include "play/weapons/WeaponShooting.h"

namespace dusk {

void AddBombUI::ShowOffer() {
    m_txtCount->text = FormatAmount(PersistentData::ownedBombCount);
    SetPrice(kPrice);
}

void AddBombUI::Deliver() {
    const int bombs = ++PersistentData::ownedBombCount;
    // Saved after the increment, so the new bomb is included.
    PersistentData::SaveBasicData();
    GamePlayManager::instance->m_playerWeaponShooting->m_bombRemain = bombs;
    ShowMobileUI::SetRemainBomb(bombs);
}

}  // namespace dusk
