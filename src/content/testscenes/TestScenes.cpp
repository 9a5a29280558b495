/*
 * Lists the test scenes in one table, registers each with the scene system and builds the index
 * that opens them. Each load of a listed scene goes through Build, which either builds it, with a
 * bar at the bottom if the entry asks for one, or puts a gate in its place when start-up has yet
 * to run. The gate runs start-up and loads the same scene again, and this time Build finds
 * everything loaded and goes on. The index and the annex are registered on their own, without bar
 * or gate.
 */
#include "content/testscenes/TestScenes.h"

#include "content/screens/kit/Basics.h"
#include "content/screens/kit/Dialogs.h"
#include "content/testscenes/Builders.h"
#include "content/testscenes/Workbench.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "shell/LoadingScene.h"
#include "shell/MainManager1.h"

namespace dusk {
namespace {

using namespace ui;
using namespace workbench;

struct TestScene {
    const char* name;
    void (*build)(Object& root);
    const char* hint;
    bool needsPlayer = false;  // the saved player, the catalogue and the settings
    bool hasBar = true;        // the game's own screens leave no room for it
};

// The order here is the order of the rows in the index. The registered builders keep references to
// these entries, and the buttons keep their name pointers, so the table must last as long as the
// program.
constexpr TestScene kScenes[] = {
    {"TestServices", BuildServicesScene, "Sign-in, adverts, boards, sharing and HTTP", true},
    {"TestEnemies", BuildEnemiesScene, "Play an animation, or click an enemy to hit it"},
    {"TestGraphics", BuildGraphicsScene, "O hides the panel, Z and X change the quality; drag to an edge to turn"},
    {"TestWalker", BuildWalkerScene, "WASD walks, a drag looks, the right button runs, Space jumps, C crouches"},
    {"TestViewer", BuildViewerScene, "A and D turn, W and S tilt; with the animator on, Space fires and R reloads"},
    {"TestMotion", BuildMotionDemo, "A car on its round, with a mast on a spring"},
    {"TestScreenFlow", BuildScreenFlowDemo, "A mock-up of a flow of screens"},
    {kFirstLevel, BuildFirstLevel, "The first of three scenes that load one another"},
    {kMiddleLevel, BuildMiddleLevel, "Loads the stored level after three seconds"},
    {kLastLevel, BuildLastLevel, "The last of three scenes that load one another"},
    {"TestOlderWidgets", BuildOlderWidgets, "The older tabs, button, popup and scene switcher, and the skin"},
    {"TestOlderPlay", BuildOlderPlay, "A play with the older interface, pause, result screen and mover", true, false},
    {"TestOlderMenu", BuildOlderMenu, "The menus, with the older options behind the gear", true, false},
};

// Runs start-up, which the loading scene would follow with the tutorial, and then opens the scene again.
class StartUpGate : public Component {
public:
    void Start() override { StartRoutine(ProcStartUp(Scenes::CurrentName())); }

private:
    // The name is taken by value because the routine is suspended between frames, and a reference
    // to the caller's temporary would be gone by the time it is used.
    static Routine ProcStartUp(std::string scene) {
        Scenes::Load(kStartDataScene, LoadMode::additive);
        while (!MainManager1::isLoaded) co_await NextFrame();
        Scenes::Load(scene);
    }
};

Callback<> Opening(const char* scene) {
    return [scene] { Scenes::Load(scene); };
}

void AddTestBar(Object& root, const TestScene& scene) {
    // One below the system order, so the bar ranks just under that layer. It blocks the pointer,
    // so that a press on the bar does not also reach the scene behind it.
    Object& canvas = AddCanvas(root, "TestBar", kSystemOrder - 1);
    const Picture& bar = AddColor(canvas, "Bar", AlongBottom(kBarHeight), Faded(kInk, 0.9f));
    bar.widget().blocksPointer = true;
    AddColor(bar, "Rule", AlongTop(2), kEmber);
    AddLabel(bar, "Name", AlongLeft(220, 20), scene.name, kStrong.Left());
    AddLabel(bar, "Hint", Fill(250, 4, 300, 4), scene.hint, kCaption.Left());
    Object& buttons = AddRow(bar, "Buttons", AlongRight(290, 8), 6, Align::End);
    AddAction(buttons, "Restart", "Restart", Opening(scene.name), 124);
    AddAction(buttons, "AllScenes", "All scenes", Opening(kIndexScene), 150);
}

void Build(Object& root, const TestScene& scene) {
    Time::scale = 1;  // the scene before may have been left in a pause
    // Nothing of the scene itself may be built on this path, since its builder relies on data that
    // is not there yet. The early return also leaves out the bar.
    if (scene.needsPlayer && !MainManager1::isLoaded) {
        root.AddChild("StartUpGate").Add<StartUpGate>();
        AddPopups(root);  // for a failure of start-up
        return;
    }
    scene.build(root);
    if (scene.hasBar) AddTestBar(root, scene);
}

void BuildIndex(Object& root) {
    constexpr float kRowHeight = 50;
    Object& body = AddCard(AddDesk(root), "Test scenes", At(kCentre, {0, -26}, {1100, 680}));
    Object& rows = AddColumn(body, "Rows", Fill(), 0);
    for (const TestScene& scene : kScenes) {
        // The middle level gets no row but stays registered, so it can still be loaded by name.
        // The other twelve rows of 50 take 600 of the card's 680.
        if (scene.build == BuildMiddleLevel) continue;
        Object& row = AddGroup(rows, "Row", Sized(1060, kRowHeight));
        auto& button = AddButton(row, scene.name, At(kMidLeft, {}, {260, kRowHeight - 4}), scene.name);
        button.m_label1->text1().style.typeface = Typeface::Bold;  // it has small letters, as the names do
        button.OnClick(Opening(scene.name));
        AddLabel(row, "Hint", Fill(280, 0, 0, 0), scene.hint, kCaption.Left());
    }
}

}  // namespace

void RegisterTestScenes() {
    Scenes::Register(kIndexScene, BuildIndex);
    Scenes::Register(kAnnexScene, BuildAnnex);
    // Capturing by reference is sound here because the loop variable refers to an entry of the
    // table and not to a copy.
    for (const TestScene& scene : kScenes) Scenes::Register(scene.name, [&scene](Object& root) { Build(root, scene); });
}

}  // namespace dusk
