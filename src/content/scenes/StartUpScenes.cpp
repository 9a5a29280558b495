#include "content/scenes/StartUpScenes.h"

#include "content/maps/MapBuilder.h"
#include "content/scenes/SceneServices.h"
#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "data/saves/SerialData1.h"
#include "shell/LoadingScene.h"
#include "shell/MainManager1.h"

namespace dusk {
namespace {

void BuildLoadingScene(Object& root) {
    LoadingScene& loader = root.AddChild("Loader").Add<LoadingScene>();
    loader.m_background = root.AddChild("Background");
    loader.m_backgroundGreen = root.AddChild("BackgroundGreen");
}

void BuildStartDataScene(Object& root) {
    Object& data = root.AddChild("StartData");
    data.Add<SerialData1>();
    data.Add<PersistentData>();
    data.Add<ItemManager>();
    data.Add<Phases>();
    data.Add<MapInfos>().sceneInfos = DescribeMaps();
    data.Add<MainManager1>();
    AddAdverts(root);
}

}  // namespace

void RegisterStartUpScenes() {
    Scenes::Register(kLoadingScene, BuildLoadingScene);
    Scenes::Register(kStartDataScene, BuildStartDataScene);
    Scenes::Register(kMenuScene, AddSceneServices);
}

}  // namespace dusk
