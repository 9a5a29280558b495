#pragma once

#include <string>
#include <vector>

namespace dusk {

class SoldierInfo;
class WeaponInfo;

// The authored values of weapons (the bomb too) and squad members, from assets/data/weapons.json and soldiers.json.
// A value that an entry leaves out keeps its default; a missing entry or a value of the wrong type is a FatalError.

std::vector<std::string> AuthoredWeaponKeys();
std::vector<std::string> AuthoredSoldierKeys();

void FillWeaponInfo(WeaponInfo& info, const std::string& modelKey);
void FillSoldierInfo(SoldierInfo& info, const std::string& soldierKey);

}  // namespace dusk
