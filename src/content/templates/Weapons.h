#pragma once

namespace dusk {

// "Prefabs/Weapons/<key>" for each gun, and "Prefabs/Weapons/Bomb".
void RegisterWeaponTemplates();

}  // namespace dusk
