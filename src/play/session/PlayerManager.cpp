#include "play/session/PlayerManager.h"

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "platform/render/Camera.h"
#include "play/session/GamePlayManager.h"
#include "play/weapons/WeaponShooting.h"
#include "shell/MainManager1.h"

namespace dusk {
namespace {

constexpr float kPhoneFieldOfView = 40;

// Lent weapons are copies, so that the phase has their full ammunition to lend again.
std::vector<EquipedWeapons::ItemPtr> WeaponsFor(const PhaseInfo& phase) {
    std::vector<EquipedWeapons::ItemPtr> slots;
    if (!phase.m_bonusEquipedWeapons) {
        for (const auto& [location, slot] : PersistentData::itemManager->equipedWeapons->list) slots.push_back(slot);
        return slots;
    }
    for (const auto& [location, slot] : phase.m_bonusEquipedWeapons->list) {
        const auto copy = std::make_shared<OwnedWeapons::Item>(*slot->m_oWeapon);
        slots.push_back(std::make_shared<EquipedWeapons::Item>(location, copy));
    }
    return slots;
}

}  // namespace

void PlayerManager::Start() {
    m_aimWay = 1;
    m_shooting = object().Require<WeaponShooting>();
    m_shooting->Init(WeaponsFor(*Phases::m_selectedPhase), WeaponShooting::kPlayer);

    if (MainManager1::isMobile || MainManager1::isMobileTestPC) {
        GamePlayManager::m_mainCamera1->fieldOfView = kPhoneFieldOfView;
    }
}

}  // namespace dusk
