/*
 * Fills test scenes for motion, screen flow and loading. The motion scene drives a car round a
 * rectangle with a springy mast on it. The screen flow scene builds one table of mock screens
 * twice, in an upright and a wide layout, and hands both to one handler. The loading scenes form a
 * ring: the first and last levels name each other as the next and share the middle scene.
 */
#include "content/screens/kit/Basics.h"
#include "content/testscenes/Builders.h"
#include "content/testscenes/Workbench.h"
#include "platform/render/MeshView.h"
#include "platform/render/Model.h"
#include "shell/debug/EmptyComponents.h"
#include "shell/debug/KorvGuiHandler.h"
#include "shell/debug/LoadingDemo.h"
#include "shell/debug/Move.h"
#include "shell/debug/jiggleBones.h"

namespace dusk {
namespace {

using namespace ui;
using namespace workbench;

void AddMast(Object& car) {
    constexpr float kLength = 2.2f;
    MeshPart parts;
    // The box is centred at half its length, so the mast stands on its own origin and bends from
    // its foot. The flag below spans 1.725 to 2.175 m, just under the top.
    parts.AddBox(kUp * kLength / 2.0f, {0.05f, kLength, 0.05f}, {0.6f, 0.6f, 0.6f, 1});
    parts.AddBox({0, kLength - 0.25f, -0.35f}, {0.03f, 0.45f, 0.7f}, {1, 0.15f, 0.02f, 1});

    Object& mast = car.AddChild("Mast");
    mast.SetLocalPosition({0, 0.85f, -1.8f});
    mast.Add<MeshView>().mesh = Mesh::Make({parts});
    auto& spring = mast.Add<jiggleBones>();
    spring.boneAxis = kUp;
    // The target lies 3 m along the mast, 0.8 m beyond its tip.
    spring.targetDistance = kLength + 0.8f;
    spring.stiffness = 0.004f;
    spring.damping = 0.05f;
    spring.gravity = 0.01f;
    spring.SquashAndStretch = true;
}

struct MockScreen {
    std::string name;
    std::vector<std::string> leadsTo;
    bool isOverlay = false;  // its own name among the buttons closes it
};

// Each name in a list of buttons has to be the name of an entry here. Overlays list themselves,
// which gives them their Close button.
const MockScreen kMockScreens[] = {
    {"Title", {"Login", "Shop", "Achievements", "Credits"}},
    {"Login", {"Hud", "Title"}},
    {"Hud", {"Options", "Pause", "Cleared", "Failed"}},
    {"Shop", {"Title"}},
    {"Achievements", {"Title"}},
    {"Credits", {"Title"}},
    {"Cleared", {"Hud", "Title"}},
    {"Failed", {"Hud", "Title"}},
    {"Options", {"Options"}, true},
    {"Pause", {"Pause", "LeaveWarning"}, true},
    {"LeaveWarning", {"LeaveWarning", "Title"}, true},
};

// Both sets use the same names for screens and buttons, so the handler can treat them alike. The
// screens start hidden.
Object& AddMockScreens(Object& desk, std::string name, Vec2 size, bool isPortrait) {
    Object& set = AddGroup(desk, std::move(name), Sized(size.x, size.y));
    for (const MockScreen& mock : kMockScreens) {
        Object& screen = AddGroup(set, mock.name);
        screen.SetActive(false);
        if (mock.isOverlay) AddShade(screen);
        Object& body = AddCard(screen, mock.name, mock.isOverlay ? Sized(500, 260) : Fill());
        if (!mock.isOverlay) AddPicture(body, "Logo", Span({0, 0.45f}, kTopRight), Sprite("ui/logo"));

        // On a full screen the buttons take the lower 40% and the logo starts at 45%, so they
        // can't overlap. An overlay has no logo and gives its whole card to the buttons.
        Object& buttons = AddRow(body, "Buttons", mock.isOverlay ? Fill() : Span(kBottomLeft, {1, 0.4f}), 12);
        buttons.Require<Stack>().vertical = isPortrait;
        for (const std::string& next : mock.leadsTo)
            AddAction(buttons, "Btn" + next, next == mock.name ? "Close" : next);
    }
    return set;
}

// `Level` is a component with `nextLevel` and `middleScene`, and it sits on the load button
// itself.
template <class Level>
void BuildLevel(Object& root, const std::string& title, const char* nextLevel) {
    Object& body = AddCard(AddDesk(root), title, Sized(480, 220));
    auto& level = AddButton(body, "BtnLoad", Sized(340, 72), "", {.tone = Tone::Ember}).object().Add<Level>();
    level.nextLevel = nextLevel;
    level.middleScene = kMiddleLevel;
}

}  // namespace

void BuildMotionDemo(Object& root) {
    AddYard(root, "day");
    AddCamera(root, {0, 5, -3}, {0, 1, 11});

    Object& car = root.AddChild("Car");
    car.SetPosition({-3.5f, 0, 7});
    car.Add<LocomotionSimpleAgent>();
    auto& round = car.Add<Move>();
    round.points = {{-3.5f, 0, 16}, {3.5f, 0, 16}, {3.5f, 0, 7}, {-3.5f, 0, 7}};
    // Each heading belongs to the point at the same index and faces along the way there: 0 degrees
    // goes from z 7 to z 16, then 90 goes across to x 3.5. The last point is the start, which
    // closes the round.
    round.orientations = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}};

    Object& body = car.AddChild("Body");
    body.SetLocalEuler({0, -90, 0});  // the prop stands side-on
    body.Add<MeshView>().mesh = Model::Load("models/kits/common.glb").FindNode("police_car")->mesh;
    // The mast hangs on the car and not on the turned body, so its flag trails behind the
    // direction of travel.
    AddMast(car);
}

void BuildScreenFlowDemo(Object& root) {
    Object& desk = AddDesk(root);
    auto& handler = desk.Add<KorvGuiHandler>();
    handler.portrait = AddMockScreens(desk, "Portrait", {620, 1000}, true);
    handler.landscape = AddMockScreens(desk, "Landscape", {1020, 560}, false);
}

void BuildFirstLevel(Object& root) { BuildLevel<scene1>(root, "The first level", kLastLevel); }

void BuildMiddleLevel(Object& root) {
    Object& desk = AddDesk(root);
    desk.Add<scene2>();
    ProgressCircular1& spinner = AddSpinner(desk);
    // Nothing else in this scene starts the spinner.
    spinner.m_autoStart = true;
    spinner.m_isBackScreen = false;
}

void BuildLastLevel(Object& root) { BuildLevel<scene3>(root, "The second level", kFirstLevel); }

}  // namespace dusk
