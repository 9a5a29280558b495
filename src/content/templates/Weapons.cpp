#include "content/templates/Weapons.h"

#include "content/templates/Definitions.h"
#include "data/catalogue/ItemManager.h"
#include "platform/scene/Template.h"

namespace dusk {

void RegisterWeaponTemplates() {
    for (const std::string& key : AuthoredWeaponKeys()) {
        Templates::Register(ItemManager::kWeaponFolder + key,
                            [key](Object& weapon) { FillWeaponInfo(weapon.Add<WeaponInfo>(), key); });
    }
}

}  // namespace dusk
