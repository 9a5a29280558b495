/*
 * Assembles the menu scene: services, popups and the manager first, then one shared frame that the
 * screens and prompts are added to. RegisterMenuScenes ties this builder and the closing screen's
 * to their scene names.
 */
#include "content/scenes/MenuScenes.h"

#include "content/scenes/SceneServices.h"
#include "content/screens/kit/Dialogs.h"
#include "content/screens/menus/BattleScreens.h"
#include "content/screens/menus/CompleteScreen.h"
#include "content/screens/menus/MainScreen.h"
#include "content/screens/menus/Prompts.h"
#include "content/screens/shops/ShopScreens.h"
#include "menus/NonPlayManager.h"
#include "menus/UIManager.h"
#include "shell/Http1.h"
#include "shell/LoadingScene.h"

namespace dusk {

void BuildMenuScene(Object& root) {
    AddSceneServices(root);
    ui::AddPopups(root);
    Object& manager = root.AddChild("NonPlayManager");
    manager.Add<Http1>();
    manager.Add<NonPlayManager>();

    // Made before the screens, since each of the calls below takes it.
    const MenuFrame frame = AddMenuFrame(root);
    AddShop(frame);
    AddEquipment(frame);
    AddExtraPlays(frame);
    AddCodePanel(frame);
    AddMainScreen(frame);
    AddCampaignScreens(frame);
    AddEndlessScreens(frame);
    AddOptions(frame);
    AddLevelPrompts(frame);
    AddDailyReward(frame);
}

void RegisterMenuScenes() {
    Scenes::Register(kMenuScene, BuildMenuScene);
    // AddCompleteScreen is the whole builder here, so it gets the scene's root directly.
    Scenes::Register(kCompleteGameScene, AddCompleteScreen);
}

}  // namespace dusk
