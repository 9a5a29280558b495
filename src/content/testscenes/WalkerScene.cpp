/*
 * Builds a yard in which a walking player can be tried out, with a ladder, a gun in his hands and
 * a health display. BuildWalkerScene nests Walker, Head, Camera, Hands and Rifle, so that a turn
 * of the head carries the view and the gun along. On the way it hands the parts to the
 * playercontroller through its fields, and AddHealthDisplay fills in the last two.
 */
#include "content/screens/kit/Basics.h"
#include "content/testscenes/Builders.h"
#include "content/testscenes/Workbench.h"
#include "platform/render/MeshView.h"
#include "platform/render/Model.h"
#include "play/debug/playercontroller.h"

namespace dusk {
namespace {

using namespace ui;
using namespace workbench;

// On the front of the yard's tower.
const Vec3 kLadderFoot{8.5f, 0, 11.92f};
constexpr float kLadderHeight = 8.1f;

void AddLadder(Object& root) {
    const Vec4 paint{0.75f, 0.45f, 0.04f, 1};
    MeshPart steel;
    for (const float x : {-0.3f, 0.3f}) steel.AddBox({x, kLadderHeight / 2, 0}, {0.06f, kLadderHeight, 0.08f}, paint);
    // The rungs stand 0.3 apart, from 0.3 up to 26 * 0.3 = 7.8, one gap below the rails' top at
    // 8.1. Their number does not follow kLadderHeight.
    for (int rung = 1; rung <= 26; ++rung) steel.AddBox({0, 0.3f * float(rung), 0}, {0.6f, 0.04f, 0.04f}, paint);

    Object& ladder = root.AddChild("Ladder");
    ladder.SetPosition(kLadderFoot);
    ladder.Add<MeshView>().mesh = Mesh::Make({steel});
    // The mesh is measured from the ladder's own origin, but these bounds already include
    // kLadderFoot. They span 8 to 9 in x and 11.42 to 11.72 in z, just in front of the rails.
    ladder.Add<Ladder>().reach =
        Bounds::Between(kLadderFoot - Vec3(0.5f, 0, 0.5f), kLadderFoot + Vec3(0.5f, kLadderHeight, -0.2f));
}

void BuildDeadPlayer(Object& body) {
    Object& eye = AddCamera(body, {0, 0.3f, 0}, {0, 0.8f, 5}).object();
    // Multiplied on the right, the roll applies in the camera's own axes.
    eye.SetLocalRotation(eye.localRotation() * AroundAxis(kForward, 60));
    Object& canvas = AddCanvas(body, "Canvas", kPanelOrder);
    AddColor(canvas, "Blood", Fill(), Faded(kBlood, 0.3f));
    AddLabel(canvas, "Verdict", Sized(600, 90), "You died", kTitle.Sized(72));
}

void AddHealthDisplay(playercontroller& walker) {
    Object& canvas = AddCanvas(walker, "Canvas");
    walker.painFlash = AddWash(canvas, "PainFlash", Fill(), "ui/vignette", Faded(kBlood, 0));
    walker.healthText =
        AddAmount(canvas, "Health", At(kTopLeft, {24, -20}, {200, 56}), "heart", kNumber.Sized(48).Left().Outlined());
}

}  // namespace

void BuildWalkerScene(Object& root) {
    AddYard(root, "sunset");
    AddLadder(root);

    Object& player = root.AddChild("Walker");
    player.SetPosition({kLadderFoot.x, 0.1f, -2});
    auto& walker = player.Add<playercontroller>();
    walker.controller = player.Add<WalkingBody>();
    walker.deadPlayer = Template::Make("DeadWalker", BuildDeadPlayer);

    Object& head = player.AddChild("Head");
    walker.head = head.Add<DragLook>();
    Camera& camera = AddCamera(head, {}, kForward);
    // Replaces the 45 that AddCamera sets.
    camera.fieldOfView = 60;
    walker.recoil = camera.object().Add<ViewRecoil>();

    Object& hands = camera.object().AddChild("Hands");
    hands.Add<FirstPerson>();
    walker.weapons = hands.Add<WeaponSelector>();
    Model::Load("models/weapons/QK.glb").Instantiate(hands.AddChild("Rifle"));
    AddHealthDisplay(walker);
}

}  // namespace dusk
