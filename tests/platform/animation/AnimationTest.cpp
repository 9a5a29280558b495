/*
 * Runs a character with a single bone through a three-state controller and checks where the bone
 * ends up. Time passes through host.Run, yet the bone may stay at its old place until something
 * asks for the pose, such as a Pose call, a nearby ray or switching the animator off. The clips
 * move x linearly, so each expected position follows from the elapsed time.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/physics/HitAreas.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace dusk {
namespace {

using When = AnimatorCondition;

// Moves the node "Bone" along x in one second.
ClipPtr Slide(float from, float to) {
    const ClipTrack track{.node = "Bone", .position = {{0, 1}, {{from, 0, 0}, {to, 0, 0}}}};
    return std::make_shared<Clip>(Clip{"Slide", 1, {track}});
}

// The transition to Hit names no origin and can leave Walk, which has no other exit: clearing
// IsWalking alone does not end a walk.
AnimatorControllerPtr Walker() {
    return std::make_shared<AnimatorController>(
        std::vector<AnimatorState>{
            {.name = "Idle", .clip = Slide(0, 0), .loop = true},
            {.name = "Walk", .clip = Slide(1, 2), .loop = true, .cues = {{0.5f, "step"}}},
            {.name = "Hit", .clip = Slide(-3, -3), .speed = 2},
        },
        std::vector<AnimatorTransition>{
            {.to = "Hit", .when = {When::Triggered("Hit")}, .fade = 0.2f},
            {.from = "Idle", .to = "Walk", .when = {When::Is("IsWalking", 1)}, .fade = 0},
            {.from = "Hit", .to = "Idle", .afterProgress = 1},
        });
}

class AnimationTest : public EngineTest {
protected:
    float PosedX() {
        animator.Pose();
        return bone.position().x;
    }

    // Stays ahead of animator and bone, which are initialised from it in declaration order.
    Object& character = Build([](Object& root) {
        root.Add<HitAreas>(Vec3(0), 4);
        root.Add<Animator>(Walker());
        root.AddChild("Bone").Add<Collider>(Shape::Sphere(0.1f));
    });
    Animator& animator = character.Require<Animator>();
    Object& bone = character.Child("Bone");
};

TEST_F(AnimationTest, ParametersDriveStatesAndATriggerIsUsedOnce) {
    animator.SetBool("IsWalking", true);
    animator.SetBool("Unknown", true);
    animator.speed = 0.5f;
    host.Run(2.5f);
    EXPECT_EQ(animator.stateName(), "Walk");
    // Half speed turns 2.5 s into 1.25 s of clip, a quarter into the second loop from 1 to 2.
    EXPECT_NEAR(PosedX(), 1.25f, 0.02f);

    animator.speed = 1;
    animator.SetBool("IsWalking", false);
    animator.SetTrigger("Hit");
    host.Run(0.1f);
    EXPECT_TRUE(animator.isFading());
    // Halfway through the 0.2 s fade: Walk has gone on to 1.35, Hit stands at -3, and the two
    // weigh the same.
    EXPECT_NEAR(PosedX(), (1.35f - 3) / 2, 0.1f);
    host.Run(0.3f);
    EXPECT_EQ(PosedX(), -3);
    // Hit takes half a second at speed 2 and is over by the end of this run; an unspent trigger
    // would start it again.
    host.Run(0.5f);
    EXPECT_EQ(animator.stateName(), "Idle");
    EXPECT_EQ(PosedX(), 0);
}

TEST_F(AnimationTest, CuesComeOnceALoop) {
    int steps = 0;
    animator.onCue.Add([&](const std::string& name) { steps += name == "step"; });
    animator.Play("Walk");
    host.Run(3.2f);
    EXPECT_EQ(steps, 3);
}

TEST_F(AnimationTest, OnlyARayThatComesNearPosesTheCharacterAndItMeetsTheAnimatedPlace) {
    animator.Play("Walk");
    host.Run(0.5f);
    // This ray passes 9 from the root, outside the HitAreas radius of 4, so the bone keeps its
    // unposed x of 0 though the clip has reached 1.5.
    EXPECT_FALSE(Physics::CastRay({{9, 0, -5}, kForward}, 10));
    EXPECT_EQ(bone.position().x, 0);

    EXPECT_FALSE(Physics::CastRay({{0, 0, -5}, kForward}, 10));
    EXPECT_TRUE(Physics::CastRay({{1.5f, 0, -5}, kForward}, 10));
    host.Run(0.3f);
    EXPECT_NEAR(bone.Require<Collider>().bounds().center.x, 1.8f, 0.02f);
}

TEST_F(AnimationTest, DrawingChangesNoPose) {
    const auto play = [&](bool isDrawn) {
        animator.Rebind();
        animator.SetBool("IsWalking", true);
        for (int frame = 0; frame < 60; ++frame) {
            if (frame == 40 || frame == 50) animator.SetTrigger("Hit");
            host.Step();
            if (isDrawn) Animation::PoseAll();
        }
        return PosedX();
    };
    EXPECT_EQ(play(true), play(false));
}

TEST_F(AnimationTest, SwitchingOffFreezesThePoseAndFreesTheBones) {
    animator.Play("Walk");
    host.Run(0.5f);
    animator.SetEnabled(false);
    EXPECT_NEAR(bone.position().x, 1.5f, 0.02f);

    bone.SetLocalPosition({7, 0, 0});
    host.Run(0.2f);
    // PosedX calls Pose, which must leave the bone alone while the animator is off.
    EXPECT_EQ(PosedX(), 7);
}

TEST_F(AnimationTest, ABrokenControllerIsRefused) {
    EXPECT_ANY_THROW(AnimatorController({{.name = "Idle"}}, {}));
    EXPECT_ANY_THROW(AnimatorController({{.name = "Idle", .clip = Slide(0, 0)}}, {{.to = "Nowhere"}}));
}

TEST_F(AnimationTest, AClipHoldsItsEndLoopsAndRewindsWhenCut) {
    // Otherwise the animator and the ClipPlayer would both move Bone.
    animator.SetEnabled(false);
    ClipPlayer& player = character.Add<ClipPlayer>();
    player.Play(Slide(1, 2), 2);
    host.Run(0.6f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(bone.position().x, 2);

    player.Loop(Slide(3, 4));
    host.Run(1.5f);
    EXPECT_NEAR(bone.position().x, 3.5f, 0.02f);
    character.SetActive(false);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(bone.position().x, 3);
}

}  // namespace
}  // namespace dusk
