/*
 * Puts older interface parts to work inside the present play and menu scenes. Both builders let
 * the ordinary scene builder run first, then find its managers in the tree and point them at the
 * older screens, so the replacements depend on what that builder has made. The play scene also
 * gets a canvas of its own with the older interface, a pause screen and a row of buttons that
 * drive them, besides a figure that walks between boxes on the ground.
 */
#include "content/scenes/MenuScenes.h"
#include "content/scenes/PlayScene.h"
#include "content/screens/kit/Basics.h"
#include "content/screens/menus/MainScreen.h"
#include "content/screens/play/ResultScreen.h"
#include "content/testscenes/Builders.h"
#include "content/testscenes/Workbench.h"
#include "data/player/PersistentData.h"
#include "menus/UIManager.h"
#include "menus/older/OptionUI1_2020_05_04.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshView.h"
#include "platform/render/Model.h"
#include "play/hud/PlayUIManager.h"
#include "play/older/ShowEndPlayUI_2020_05_04.h"
#include "play/older/_EnemyMovement1.h"
#include "play/older/_PlayManager.h"
#include "play/older/_PlayUI.h"
#include "shell/TutorialManager.h"
#include "uikit/PopupUI1.h"

namespace dusk {
namespace {

using namespace ui;
using namespace workbench;

// The last of the bonus phases: it lends its weapons, so any player can play it.
PhasePtr LendingPhase() {
    // Each match overwrites the one before, so the whole category is walked. The result stays null
    // if the first category has no bonus phase, and BuildOlderPlay uses it without a test, so that
    // category must keep at least one.
    PhasePtr found;
    for (const auto& [key, phase] : Phases::cates1.ValueAt(0)->m_phases) {
        if (phase->isBonus()) found = phase;
    }
    return found;
}

// The older screen goes on the manager's own popup canvas, and m_endPlayUI is pointed at it. The
// background can be renamed only after FillResultScreen, because until then the child is found
// under the name ImgBackground.
void ReplaceResultScreen(PlayUIManager& manager) {
    Object& screen = AddGroup(*manager.m_popupCanvas, "OlderEndPlayUI");
    manager.m_endPlayUI = FillResultScreen(screen.Add<ShowEndPlayUI_2020_05_04>());
    screen.Child("ImgBackground").name = "imgEndBack";
}

void AddOlderResult(Object& holder) {
    constexpr std::pair<const char*, const char*> kRows[] = {{"Kills", "txtKillsVal"},
                                                             {"Head shots", "txtHeadshotsVal"},
                                                             {"Experience", "txtEarnedXPVal"},
                                                             {"Cash", "txtEarnedMoneyVal"},
                                                             {"Gold", "txtEarnedGoldVal"}};
    Object& screen = AddGroup(holder, "EndPlayUI");
    AddShade(screen, "imgEndBack", 0);
    Object& rows = AddColumn(AddCard(screen, "Result", Sized(420, 390)), "Rows", Fill(), 2);
    // The caption is what the player reads, and the second string names the label object that
    // holds the value. The labels start empty.
    for (const auto& [caption, name] : kRows) AddLabel(AddField(rows, caption), name, Fill(), "", kNumber.Right());
    AddAction(rows, "CloseResult", "Close", [&screen] { screen.SetActive(false); });
}

_PlayUI& AddOlderInterface(Object& canvas) {
    Object& holder = AddGroup(canvas, "OlderUI");
    Object& bar = AddPanel(AddGroup(holder, "BarUI"), "panBar", At(kMidLeft, {12, 50}, {230, 290}));
    auto& column = bar.Add<Stack>();
    column.vertical = true;
    column.align = Align::Centre;
    column.spacing = 6;
    AddBar(bar, "SliderHealth", Sized(190, 18), kBlood);
    AddTextField(bar, "InputRemainEnemy", Sized(190, 44));
    AddTextField(bar, "InputBullet", Sized(190, 44));
    AddPicture(bar, "imgSelectedWeapon", Sized(190, 84), nullptr);
    AddLabel(bar, "txtSelectedWeapon", Sized(190, 32), "", kStrong);

    Object& bomb = AddInset(AddGroup(holder, "MobileUI"), "btnBomb", At(kMidLeft, {12, -122}, {230, 44}));
    AddLabel(bomb, "Text", Fill(4), "", kStrong);
    AddLabel(holder, "txtMain", At(kCentre, {0, 170}, {600, 70}), "", kTitle.Outlined());
    AddOlderResult(holder);

    // Added once the whole tree below the holder is in place, so the bars, fields and labels exist
    // under their names before the component does. From then on ShowPlayData runs in every frame.
    auto& older = holder.Add<_PlayUI>();
    EachFrame(holder, [&older] { older.ShowPlayData(); });
    return older;
}

void AddPlayControls(Object& canvas, Object& buttons, _PlayUI& older) {
    // The pause screen is made and hidden at once. Its Resume button lies on the shade itself, so
    // it can be reached only while that is shown, and it undoes what the Pause button in the row
    // does.
    auto& pause = canvas.Add<_PlayManager>();
    pause.SetUp();
    pause.m_PauseUI = AddShade(canvas, "PauseUI").object();
    pause.m_PauseUI->SetActive(false);
    AddAction(*pause.m_PauseUI, "Resume", "Resume", [&pause] { pause._GamePause(false); });

    // This helper captures locals by reference and must not be kept beyond this function. The
    // actions passed to it do outlive the call, so they capture only components that live in the
    // scene.
    const auto add = [&](const char* name, Callback<> action) {
        AddAction(buttons, name, name, std::move(action), 96);
    };
    add("Pause", [&pause] { pause._GamePause(true); });
    add("Banner", [&older] { older.SetMainText("Hold the line"); });
    add("Tally", [&older] { older.StartRoutine(older.ShowPlayResult()); });
    add("Win", [] { GamePlayManager::instance->EndPhase(PlayOutcome::complete, true); });
    add("Lose", [] { GamePlayManager::instance->EndPhase(PlayOutcome::failed, false); });
}

// The size is given on the ground: its second number becomes the scale in z, and the height is
// fixed at 1.
void AddBox(Object& parent, std::string name, Vec3 center, Vec2 size) {
    parent.AddChild(std::move(name)).SetLocalPlace(center, Quat(), {size.x, 1, size.y});
}

// A figure only: it cannot be hit, and does not strike.
_EnemyMovement1& AddOlderMover(Object& root) {
    // Taken as unit boxes about their centres, the large area spans x from -5 to 5 and z from -1
    // to 21, and the small one x from -2 to 2 and z from 0 to 8. The figure starts at z = 15,
    // inside the large area but outside the small one, and the way points lead it nearer at 12, 10
    // and 7.
    AddBox(root, "EnemyBoundrayAreaLarge", {0, 0, 10}, {10, 22});
    AddBox(root, "EnemyBoundrayArea", {0, 0, 4}, {4, 8});
    Object& points = root.AddChild("MovePoints");
    AddBox(points, "WayPoint1", {1.5f, 0, 12}, {2, 1});
    AddBox(points, "WayPoint2", {-1, 0, 10}, {2, 1});
    AddBox(points, "WayPoint3", {0, 0, 7}, {2, 1});

    const Model& model = Model::Load("models/enemies/Fast_Zombie2_1.glb");
    const std::vector<AnimatorState> walk{{.name = "Walk", .clip = model.FindClip("Walk0"), .loop = true}};
    Object& figure = root.AddChild("OlderMover");
    // Kept inactive while its parts are added and until the Mover button releases it, so that
    // m_movePonits is set before it goes to work.
    figure.SetActive(false);
    figure.SetPosition({0, 0, 15});
    model.Instantiate(figure);
    figure.Add<Animator>(std::make_shared<AnimatorController>(walk, std::vector<AnimatorTransition>())).speed = 0.7f;
    figure.Add<BlobShadow>();
    figure.Add<RigidBody>().useGravity = false;
    auto& mover = figure.Add<_EnemyMovement1>();
    mover.m_movePonits = points;
    return mover;
}

}  // namespace

void BuildOlderPlay(Object& root) {
    // The phase and the endless flag are static, and a play before this one may have left other
    // values, so both are set before the scene is built from them.
    Phases::m_selectedPhase = LendingPhase();
    PlayRequest::m_isEndless = false;
    BuildPlayScene(root, Phases::m_selectedPhase->m_sceneName);
    root.GetInChildren<GamePlayManager>()->object().name = "Managers";
    ReplaceResultScreen(*root.GetInChildren<PlayUIManager>());

    Object& canvas = AddCanvas(root, "OlderCanvas", kPanelOrder - 1);
    Object& buttons = AddRow(canvas, "Controls", At(kTop, {0, -96}, {760, 48}), 6);
    AddPlayControls(canvas, buttons, AddOlderInterface(canvas));
    _EnemyMovement1& mover = AddOlderMover(root);
    const auto release = [&mover] {
        // A press while the figure is active does nothing, so a walk under way is not started
        // afresh. Init comes after the activation.
        if (mover.object().activeSelf()) return;
        mover.object().SetActive(true);
        mover.Init();
    };
    AddAction(buttons, "Mover", "Mover", release, 96);
}

void BuildOlderMenu(Object& root) {
    if (PersistentData::tutorialStep <= 1) TutorialManager::EndTutorial();  // or the menus would leave for it
    BuildMenuScene(root);

    UIManager& navigator = *root.GetInChildren<UIManager>();
    // The return type is spelled out because the lambda would otherwise return a copy. It lets
    // AddOptionsDialog fill the older class through its base.
    const auto addRules = [](Object& dialog) -> OptionUI1& { return dialog.Add<OptionUI1_2020_05_04>(); };
    OptionUI1& options = AddOptionsDialog(*navigator.optionUI->parent(), addRules);
    // The popup component shares the two buttons of the options, so both act on the same dialog.
    // Only then is the navigator pointed at the new dialog, which stands beside the one it
    // replaces.
    auto& popup = options.object().Add<UI1::PopupUI1>();
    popup.m_btnConfirm = options.m_btnConfirm;
    popup.m_btnCancel = options.m_btnCancel;
    navigator.optionUI = options.object();
}

}  // namespace dusk
