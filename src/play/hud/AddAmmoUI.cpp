/*
 * Offers and delivers ammunition for the weapon in hand; ShowOffer must come first, since it picks
 * the weapon that Deliver fills.
 */
#include "play/hud/AddAmmoUI.h"

#include "data/catalogue/ItemManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "play/hud/ShowMobileUI.h"
#include "play/session/GamePlayManager.h"
#include "play/weapons/WeaponShooting.h"

namespace dusk {
namespace {

constexpr int kMagazinesPerPurchase = 3;

}  // namespace

void AddAmmoUI::ShowOffer() {
    ow = GamePlayManager::instance->m_playerWeaponShooting->m_equipedWeapon->m_oWeapon;
    m_txtAmmo->text = FormatAmount(ow->ammo);
    SetPrice(ow->wInfo()->m_AmmoMoney * ow->wInfo()->clip());
}

void AddAmmoUI::Deliver() {
    PersistentData::SaveBasicData();
    // A clip of 30 adds 90 rounds, and a huge reserve stops at the limit instead of overflowing.
    ow->ammo = SaturatingAdd(ow->ammo, kMagazinesPerPurchase * ow->wInfo()->clip());
    ItemManager::ownedWeapons->Modify(ow);
    ShowMobileUI::SetBullet();
}

}  // namespace dusk
