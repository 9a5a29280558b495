#include "content/Content.h"

#include "content/scenes/MenuScenes.h"
#include "content/scenes/PlayScene.h"
#include "content/scenes/StartUpScenes.h"
#include "content/templates/Enemies.h"
#include "content/templates/Soldiers.h"
#include "content/templates/Weapons.h"
#include "content/testscenes/TestScenes.h"
#include "data/saves/Functions1.h"

namespace dusk {

void RegisterContent() {
    // Checked before anything starts, as the settings file itself is.
    Functions1::CheckAlphabet();

    // Templates.
    RegisterWeaponTemplates();
    RegisterSoldierTemplates();
    RegisterEnemyTemplates();

    // Scenes.
    RegisterStartUpScenes();
    RegisterMenuScenes();
    RegisterPlayScenes();
    RegisterTestScenes();
}

}  // namespace dusk
