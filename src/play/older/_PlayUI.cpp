#include "play/older/_PlayUI.h"

#include <fmt/core.h>

#include "data/catalogue/WeaponInfo.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "play/session/PlayerHealth.h"
#include "play/weapons/WeaponShooting.h"

namespace dusk {

void _PlayUI::Start() {
    const Object& bar = object().Child("BarUI/panBar");
    health_ = bar.Child("SliderHealth").Require<Slider>();
    remainEnemy_ = bar.Child("InputRemainEnemy").Require<TextField>();
    bullets_ = bar.Child("InputBullet").Require<TextField>();
    weaponName_ = bar.Child("txtSelectedWeapon").Require<Label>();
    weaponImage_ = bar.Child("imgSelectedWeapon").Require<Picture>();
    bombs_ = object().Child("MobileUI/btnBomb").GetInChildren<Label>();
    endPlayUI_ = object().Child("EndPlayUI");
    manager_ = Ref(Scenes::Find("Managers"))->Require<GamePlayManager>();

    endPlayUI_->SetActive(false);
    SetMainText("");
    health_->SetMaximum(float(manager_->m_playerHealth->m_healthCapacity));
    health_->SetValue(health_->maximum());
}

void _PlayUI::ShowPlayData() const {
    const WeaponShooting& guns = *manager_->m_playerWeaponShooting;
    health_->SetValue(float(manager_->m_playerHealth->m_currentHealth));
    remainEnemy_->text =
        fmt::format("{} / {}", GamePlayManager::phasePoints.m_remainEnemy, manager_->m_phase1->enemyCount());
    bombs_->text = fmt::format("Bomb ({})", guns.m_bombRemain);
    if (!guns.m_equipedWeapon) return;

    const EquipedWeapons::Item& inHand = *guns.m_equipedWeapon;
    bullets_->text = fmt::format("{} / {}", inHand.play.m_ammoRemain, inHand.m_oWeapon->ammo);
    weaponName_->text = guns.m_wInfo->m_lable;
    if (guns.m_wInfo->m_WeaponImage) weaponImage_->image = guns.m_wInfo->m_WeaponImage;
}

void _PlayUI::SetMainText(const std::string& msg) const { object().Child("txtMain").Require<Label>().text = msg; }

Routine _PlayUI::ShowPlayResult() {
    constexpr float kFinalAlpha = 0.7f;
    const PlayPoints1& run = GamePlayManager::totalPoints;
    const auto show = [this](const char* name, int value) {
        endPlayUI_->Descendant(name).Require<Label>().text = std::to_string(value);
    };
    show("txtKillsVal", run.m_KillsCount);
    show("txtHeadshotsVal", run.m_headshotCount);
    show("txtEarnedXPVal", run.m_earnedXP);
    show("txtEarnedMoneyVal", run.m_earnedCash);
    show("txtEarnedGoldVal", run.m_earnedGold);
    endPlayUI_->SetActive(true);

    Color& back = endPlayUI_->Child("imgEndBack").Require<Picture>().color;
    back = Color(1, 1, 1, 0);
    while (back.a < kFinalAlpha) {
        co_await NextFrame();
        back.a = std::min(back.a + Time::RealDelta(), kFinalAlpha);
    }
}

}  // namespace dusk
