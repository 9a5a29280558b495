#pragma once

#include "menus/CataloguePage.h"

namespace dusk {

class UpgradeWeaponUI;
class WeaponInfo;

// The shop's page of weapons and their ammunition.
class ShopWeaponUI1 : public CataloguePage {
public:
    static constexpr int kWeapon = 0, kAmmo = 1;

    Ref<UpgradeWeaponUI> m_upgradeUI;
    Ref<UI1::ButtonBasic1> m_btnAmmo;

    ShopWeaponUI1() : CataloguePage("arms@smg") {}

    void AddItems() override;
    // Buys kWeapon, in the currency kind1, or kAmmo.
    void BuyItem(int kind, std::string_view kind1);
    void SetDetail(const WeaponInfo& wi);
    static int GetMaxDamage();

    void Wake() override;

private:
    void ShowSelected(Row& row) override;
    void BuyWeapon(Row& row, std::string_view kind1);
    void Upgrade();

    Ref<Label> m_TextSpeed, m_TextClip, m_TextAmmo;
    Ref<Slider> m_SlideDamage, m_SlideAccuracy, m_SlideRecoil;
};

}  // namespace dusk
