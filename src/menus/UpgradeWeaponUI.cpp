/*
 * Supplies UpgradePanel with the steps and figures of an owned weapon. Wake gives both damage bars
 * one scale, which SetDetail then relies on to draw the present damage and that of the next level.
 */
#include "menus/UpgradeWeaponUI.h"

#include "data/catalogue/ItemManager.h"
#include "platform/core/Strings.h"
#include "platform/ui/Slider.h"

namespace dusk {

void UpgradeWeaponUI::Wake() {
    UpgradePanel::Wake();
    SlideDamage = DetailPart<Slider>(object(), "SlideDamage");
    SlideDamageUp = DetailPart<Slider>(object(), "SlideDamageUp");
    // ShowDamage bends its curve by the bar's maximum, so this must be set before SetDetail runs.
    // Both bars need the same one to be comparable.
    SlideDamage->SetMaximum(float(GetMaxDamage()));
    SlideDamageUp->SetMaximum(SlideDamage->maximum());
}

int UpgradeWeaponUI::GetMaxDamage() {
    int most = 0;
    for (const auto& [key, weapon] : ItemManager::sellWeapons()) {
        if (weapon->damageDisplay() <= most) continue;
        // Steps are indexed from level 0, so a weapon with five of them tops out at level 5, the
        // size of the list.
        most = weapon->GetUpLevelInfo(int(weapon->levelInfos.size())).damageDisplay();
    }
    return most;
}

bool UpgradeWeaponUI::HasNextStep() const {
    return m_OWeapon && StepAt(m_OWeapon->wInfo()->levelInfos, m_OWeapon->upgradeLevel);
}

void UpgradeWeaponUI::TakeStep() {
    ++m_OWeapon->upgradeLevel;
    ItemManager::ownedWeapons->Modify(m_OWeapon);
}

void UpgradeWeaponUI::SetDetail() {
    if (!m_OWeapon) return;
    const WeaponInfo& weapon = *m_OWeapon->wInfo();
    const int level = m_OWeapon->upgradeLevel;
    const auto* next = StepAt(weapon.levelInfos, level);
    const auto step = next ? *next : WeaponInfo::LevelInfo();

    ShowItem(weapon.m_WeaponImage, weapon.m_lable);
    ShowProgress(level, step.m_cash, step.m_gold);
    ShowFigure("Damage", FormatAmount(weapon.damagePerShot()), step.m_damagePerShot);
    ShowDamage(*SlideDamage, weapon.damageDisplay());
    // GetUpLevelInfo takes the level reached, hence one more than the index of the step.
    ShowDamage(*SlideDamageUp, next ? weapon.GetUpLevelInfo(level + 1).damageDisplay() : 0);
    ShowRating("Accuracy", weapon.accuracy(), step.m_accuracy);
    ShowRating("Recoil", weapon.recoilControl(), step.m_recoilControl);
    ShowFigure("Speed", SpeedText(weapon.speed()), step.m_speed);
    ShowFigure("Clip", std::to_string(weapon.clip()), step.m_clip);
}

}  // namespace dusk
