/*
 * Turns states and transitions described by name into indices, so that an Animator need not look
 * names up as it plays. Parameters and nodes get their numbers from FindOrAdd on first mention,
 * and an Animator sizes its own lists to match.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace dusk {
namespace {

int FindOrAdd(std::vector<std::string>& names, const std::string& name) {
    const auto index = std::ranges::find(names, name) - names.begin();
    // A new name gets the old size as its index: after three names, the fourth is 3.
    if (index == std::ssize(names)) names.push_back(name);
    return static_cast<int>(index);
}

}  // namespace

AnimatorController::AnimatorController(std::vector<AnimatorState> states,
                                       const std::vector<AnimatorTransition>& transitions) {
    if (states.empty()) throw std::invalid_argument("An animator controller needs a state");
    for (AnimatorState& described : states) {
        if (!described.clip) throw std::invalid_argument("The animator state \"" + described.name + "\" has no clip");
        State& state = states_.emplace_back(State{std::move(described)});
        if (!state.speedParameter.empty()) state.speedIndex = FindOrAdd(parameters_, state.speedParameter);
    }
    // Transitions look their states up by name, so all the states must be in place first.
    for (const AnimatorTransition& transition : transitions) AddTransition(transition);
    IndexNodes();
}

AnimatorController AnimatorController::WithClips(const std::vector<ClipPtr>& clips) const {
    AnimatorController copy = *this;
    for (State& state : copy.states_) {
        const auto own = std::ranges::find(clips, state.clip->name, &Clip::name);
        // A state whose clip has no namesake in the list keeps its own.
        if (own != clips.end()) state.clip = *own;
    }
    // The new clips may move other nodes, so the old indices no longer hold. Parameters do not
    // depend on clips and keep theirs.
    copy.IndexNodes();
    return copy;
}

void AnimatorController::IndexNodes() {
    nodes_.clear();
    for (State& state : states_) {
        state.trackNodes.clear();
        for (const ClipTrack& track : state.clip->tracks) state.trackNodes.push_back(FindOrAdd(nodes_, track.node));
    }
}

void AnimatorController::AddTransition(const AnimatorTransition& transition) {
    Exit exit{StateIndex(transition.to), {}, transition.afterProgress, transition.fade};
    for (const AnimatorCondition& condition : transition.when) {
        exit.when.push_back({FindOrAdd(parameters_, condition.parameter), condition.test, condition.value});
    }
    if (transition.from.empty()) {
        // With no from, the exit is added to all states, the target itself included. Exits keep
        // the order of the transitions, which decides between two that hold at once.
        for (State& state : states_) state.exits.push_back(exit);
    } else {
        states_[StateIndex(transition.from)].exits.push_back(exit);
    }
}

int AnimatorController::StateIndex(const std::string& name) const {
    const auto found = std::ranges::find(states_, name, &State::name);
    if (found == states_.end()) throw std::invalid_argument("There is no animator state \"" + name + "\"");
    return static_cast<int>(found - states_.begin());
}

}  // namespace dusk
