#pragma once

#include "menus/UpgradeMemberUI.h"
#include "menus/UpgradeWeaponUI.h"

namespace dusk {

// Each fills the shop's body, in place of the page that opens it.
UpgradeWeaponUI& AddWeaponUpgrade(Object& body);
UpgradeMemberUI& AddMemberUpgrade(Object& body);

}  // namespace dusk
