#pragma once

#include <string>
#include <vector>

namespace dusk {

class EnemyAttack;
class EnemyHealth;
class EnemyMovement;
class SoldierInfo;
class WeaponInfo;

// The authored values of weapons (the bomb too), squad members and enemies, from their tables in assets/data/.
// A value that an entry leaves out keeps its default; a missing entry or a value of the wrong type is a FatalError.

std::vector<std::string> AuthoredWeaponKeys();
std::vector<std::string> AuthoredSoldierKeys();
std::vector<std::string> AuthoredEnemyNames();

void FillWeaponInfo(WeaponInfo& info, const std::string& modelKey);
void FillSoldierInfo(SoldierInfo& info, const std::string& soldierKey);
void FillEnemy(EnemyHealth& health, EnemyMovement& movement, EnemyAttack& attack, const std::string& name);

}  // namespace dusk
