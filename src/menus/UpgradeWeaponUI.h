#pragma once

#include "data/player/OwnedWeapons.h"
#include "menus/UpgradePanel.h"

namespace dusk {

class UpgradeWeaponUI : public UpgradePanel {
public:
    OwnedWeapons::ItemPtr m_OWeapon;  // set before it opens

    void SetDetail() override;
    // The end of the damage bars, with room for the upgrades of the strongest weapon.
    static int GetMaxDamage();

    void Wake() override;

private:
    bool HasNextStep() const override;
    void TakeStep() override;

    Ref<Slider> SlideDamage, SlideDamageUp;
};

}  // namespace dusk
