#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Clip.h"

namespace dusk {

// A test of one animator parameter. Bools and triggers read as 0 or 1.
struct AnimatorCondition {
    enum class Test { Equal, Above, Below, Triggered };

    std::string parameter;
    Test test = Test::Equal;
    float value = 0;

    static AnimatorCondition Is(std::string name, float value) { return {std::move(name), Test::Equal, value}; }
    static AnimatorCondition Above(std::string name, float value) { return {std::move(name), Test::Above, value}; }
    static AnimatorCondition Below(std::string name, float value) { return {std::move(name), Test::Below, value}; }
    // Holds once for each SetTrigger: taking the transition uses the trigger up.
    static AnimatorCondition Triggered(std::string name) { return {std::move(name), Test::Triggered, 1}; }
};

struct AnimatorCue {
    float progress = 1;  // 0 at the start of the clip, 1 at its end
    std::string name{};
};

struct AnimatorState {
    std::string name{};
    ClipPtr clip{};
    bool loop = false;  // otherwise the last pose is held
    float speed = 1;
    std::string speedParameter{};  // optional: a float parameter that multiplies the speed
    std::vector<AnimatorCue> cues{};
};

struct AnimatorTransition {
    std::string from{};  // empty: from any state, `to` itself included
    std::string to{};
    std::vector<AnimatorCondition> when{};  // all must hold
    float afterProgress = 0;                // not before this share of the clip has played
    float fade = 0.15f;                     // seconds
};

// A state machine that any number of animators play. The first state is the initial one, and of the transitions
// that could be taken, the first listed is.
class AnimatorController {
public:
    // Throws when a state has no clip or a transition names no state.
    AnimatorController(std::vector<AnimatorState> states, const std::vector<AnimatorTransition>& transitions);

    // The same machine, playing these clips in place of its own of the same names.
    AnimatorController WithClips(const std::vector<ClipPtr>& clips) const;

private:
    friend class Animator;

    static constexpr int kNone = -1;

    struct Condition {
        int parameter;
        AnimatorCondition::Test test;
        float value;
    };
    struct Exit {
        int to;
        std::vector<Condition> when;
        float afterProgress;
        float fade;
    };
    struct State : AnimatorState {
        int speedIndex = kNone;
        std::vector<int> trackNodes{};  // for each track of the clip, its place in nodes_
        std::vector<Exit> exits{};
    };

    void IndexNodes();
    void AddTransition(const AnimatorTransition& transition);
    int StateIndex(const std::string& name) const;

    std::vector<State> states_;
    std::vector<std::string> parameters_;
    std::vector<std::string> nodes_;  // every node that some clip moves
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace dusk
