/*
 * Connects the service screens, then registers the loading and start-data scenes. The loading
 * scene is a canvas whose backdrops and spinner are handed to LoadingScene. The start-data scene
 * gathers the save, catalogue and map components on one object, with MainManager1 added after
 * them, and puts the adverts beside it.
 */
#include "content/scenes/StartUpScenes.h"

#include "content/maps/MapBuilder.h"
#include "content/scenes/SceneServices.h"
#include "content/screens/ServiceScreens.h"
#include "content/screens/kit/Controls.h"
#include "content/screens/kit/Dialogs.h"
#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "data/saves/SerialData1.h"
#include "shell/LoadingScene.h"
#include "shell/MainManager1.h"

namespace dusk {
namespace {

using namespace ui;

// The last of the light, low on a dark wall.
Object& AddBackdrop(Object& canvas, const std::string& name, Color glow) {
    Object& backdrop = AddGroup(canvas, name);
    AddPicture(backdrop, "Wall", Fill(), Sprite("ui/grunge"), Picture::Fit::Tile);
    // Covers the lower 60 percent of the backdrop. Its colour is all that differs in the look of
    // the two backdrops.
    AddWash(backdrop, "Glow", Span(kBottomLeft, {1, 0.6f}), "ui/gradient_down", Faded(glow, 0.45f));
    AddWash(backdrop, "Vignette", Fill(), "ui/vignette", Faded(kInk, 0.85f));
    return backdrop;
}

void BuildLoadingScene(Object& root) {
    LoadingScene& loader = root.AddChild("Loader").Add<LoadingScene>();
    Object& canvas = AddCanvas(root, "LoadingCanvas");
    // Both backdrops are built and handed over; nothing here picks between them.
    loader.m_background = AddBackdrop(canvas, "Background", Rgb(0x8A2A10));
    loader.m_backgroundGreen = AddBackdrop(canvas, "BackgroundGreen", Rgb(0x2F5A22));
    AddPicture(canvas, "Logo", At(kCentre, {0, 70}, {720, 282}), Sprite("ui/logo"));
    AddText(canvas, "Note", At(kCentre, {0, -225}, {400, 40}), "label_loading", kHeading.Sized(26).Tinted(kAsh));

    loader.m_progress1 = AddSpinner(canvas, "Spinner", At(kCentre, {0, -155}, {64, 64}));
    loader.m_progress1->m_autoStart = true;
    loader.m_progress1->m_isBackScreen = false;
    AddPopups(root);
}

void BuildStartDataScene(Object& root) {
    Object& data = root.AddChild("StartData");
    data.Add<SerialData1>();
    data.Add<PersistentData>();
    data.Add<ItemManager>();
    data.Add<Phases>();
    // Filled before MainManager1 is added, so the map list is already in place by then.
    data.Add<MapInfos>().sceneInfos = DescribeMaps();
    data.Add<MainManager1>();
    AddAdverts(root);
}

}  // namespace

void RegisterStartUpScenes() {
    ConnectServiceScreens();
    Scenes::Register(kLoadingScene, BuildLoadingScene);
    Scenes::Register(kStartDataScene, BuildStartDataScene);
}

}  // namespace dusk
