#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/NodePose.h"
#include "platform/scene/Component.h"

namespace dusk {

// Plays a state machine on the nodes below its object.
//
// A frame only moves its clock on. The nodes are written when they are wanted: before drawing, when a query comes near
// the character's HitAreas, or by Pose(). Switching it off leaves them in the current pose, free for the game to turn.
class Animator : public Component {
public:
    explicit Animator(AnimatorControllerPtr controller = nullptr)
        : Component(Order::kPlatform), controller_(std::move(controller)) {}

    float speed = 1;
    // Writes the nodes every frame: for a character whose bones, or what they hold, the game reads directly.
    bool alwaysPosed = false;
    // Clips made for this very body. They stand in for those of the same names in any controller set later.
    std::vector<ClipPtr> ownClips;
    // Raised with a cue's name as the current state passes it.
    Event<const std::string&> onCue;

    // Swaps the state machine, and rebinds.
    void SetController(AnimatorControllerPtr controller);
    // Finds the nodes again, clears the parameters and goes back to the initial state.
    void Rebind();

    // A parameter that the controller never tests is ignored.
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    // Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }

    // The state that is playing, or being faded to; empty with no controller.
    std::string_view stateName() const;
    // How much of its clip has played: 1 is all, and a loop counts on.
    float progress() const;
    bool isFading() const { return playing_.size() > 1; }
    // Cuts to a state. An error if there is none of that name.
    void Play(const std::string& state, float progress = 0);

    void Pose();

    void Wake() override;
    void Enable() override;
    void Disable() override;

private:
    friend class Animation;
    using State = AnimatorController::State;

    struct Playing {
        const State* state;
        float progress = 0;
        float weight = 1;    // over everything that began before it
        float fadeRate = 0;  // weight per second
    };

    void Advance(float delta);
    void TakeTransition();
    bool Holds(const AnimatorController::Condition& condition) const;
    void RaiseCues(const State& state, float from, float to);
    void Sample(const Playing& playing, std::vector<NodePose>& poses) const;

    AnimatorControllerPtr controller_;
    std::vector<float> parameters_;
    std::vector<Ref<Object>> nodes_;
    std::vector<NodePose> restPoses_;
    std::vector<Playing> playing_;  // the current state is last; those before it are fading out
    bool isPosed_ = true;
};

}  // namespace dusk
