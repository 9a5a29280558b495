#include "content/screens/kit/Basics.h"
#include "content/testscenes/Builders.h"
#include "content/testscenes/Workbench.h"
#include "menus/older/Object3DUI1.h"
#include "platform/render/MeshView.h"
#include "platform/render/Model.h"
#include "play/debug/Character1.h"

namespace dusk {
namespace {

using namespace ui;
using namespace workbench;

const Vec3 kStand{0, 0.02f, 8};

// The squad has no clips for firing or reloading, so two other poses stand in.
AnimatorControllerPtr MakeController(const Model& model) {
    const std::vector<AnimatorState> states{
        {.name = "Aim", .clip = model.FindClip("AimRifle")},
        {.name = "Fire", .clip = model.FindClip("AimLauncher")},
        {.name = "Reload", .clip = model.FindClip("Idle"), .speed = 2},
    };
    std::vector<AnimatorTransition> transitions;
    for (const char* action : {"Fire", "Reload"}) {
        transitions.push_back({.to = action, .when = {AnimatorCondition::Triggered(action)}});
        transitions.push_back({.from = action, .to = "Aim", .afterProgress = 1});
    }
    return std::make_shared<AnimatorController>(states, transitions);
}

Character1& AddCharacter(Object& root) {
    const Model& model = Model::Load("models/squad/Soldier1_1.glb");
    Object& figure = root.AddChild("Character");
    figure.SetLocalPlace(kStand, AroundAxis(kUp, 130), Vec3(1));
    model.Instantiate(figure);
    figure.Add<BlobShadow>();

    auto& character = figure.Add<Character1>();
    character.m_animator = figure.Add<Animator>(MakeController(model));
    character.m_chest = figure.Descendant("spine");
    character.m_equipPoint = figure.Descendant("equipPoint");
    character.m_weaponPrefab = Template::Make("Rifle", BuildRifle);
    return character;
}

// Hidden at first, since its component logs a line in every frame. The close-up is placed where the scene's camera
// sees the window's position in the world, so the window is kept in front of that camera, at its own pivot; and the
// close-up's camera, which it carries, stays where it is.
Object& AddCloseUp(Object& canvas, const Camera& sceneCamera) {
    constexpr float kBottomEdge = 0.16f, kHeight = 0.4f;  // of the screen
    Box box = Span({0.68f, kBottomEdge}, {0.97f, kBottomEdge + kHeight});
    box.pivot = {0, (1 - kBottomEdge / kHeight) / 2};
    Object& window = AddGroup(canvas, "CloseUp", box);
    window.SetActive(false);
    AddSkin(window, "Frame", Fill(-2), kFrameSkin, kEmber);

    const Vec3 hands = kStand + kUp * 1.4f, eyeAt = hands + Vec3(-0.9f, 0.3f, -1.2f);
    Object& eye = AddCamera(window, eyeAt, hands).object();
    const Quat eyeTurn = eye.rotation();
    EachFrame(window, [&window, &sceneCamera, &eye, eyeAt, eyeTurn] {
        window.SetPosition(sceneCamera.RayThrough(window.Require<Widget>().ScreenPosition()).At(1));
        eye.SetPosition(eyeAt);
        eye.SetRotation(eyeTurn);
    });
    eye.Add<Object3DUI1>();
    return window;
}

}  // namespace

void BuildViewerScene(Object& root) {
    AddYard(root, "day");
    const Camera& sceneCamera = AddCamera(root, kStand + Vec3(0, 1.4f, -3.2f), kStand + kUp * 0.85f);
    Animator& animator = *AddCharacter(root).m_animator;

    Object& canvas = AddCanvas(root, "Canvas");
    Object& closeUp = AddCloseUp(canvas, sceneCamera);
    Object& rows = AddColumn(AddCard(canvas, "Viewer", At(kTopLeft, {12, -12}, {250, 186})), "Rows", Fill(), 8);
    rows.Require<Stack>().crossAlign = Align::Start;
    const Box tick = At(kMidLeft, {}, {44, 44});

    Toggle& animates = AddToggle(AddField(rows, "Animator"), "ToggleAnimator", tick);
    animates.onChange.Add({&animator, &Animator::SetEnabled});
    EachFrame(canvas, [&] { animates.SetOn(animator.enabled()); });
    AddToggle(AddField(rows, "Close-up"), "ToggleCloseUp", tick).onChange.Add({&closeUp, &Object::SetActive});
}

}  // namespace dusk
