#include "content/Content.h"

#include "content/templates/Soldiers.h"
#include "content/templates/Weapons.h"
#include "platform/scene/Scenes.h"

namespace dusk {

void RegisterContent() {
    // Templates.
    RegisterWeaponTemplates();
    RegisterSoldierTemplates();

    // Scenes.
    Scenes::Register(kFirstScene, [](Object&) {});
}

}  // namespace dusk
