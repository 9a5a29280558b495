/*
 * Plays the controller's states on the object's nodes. Advance takes at most one transition, moves
 * the clocks and fades in playing_, drops an entry once the one after it has full weight, and
 * raises cues. Pose later samples and blends what is left, if isPosed_ says the nodes are stale.
 * Rebind keeps nodes_ and restPoses_ in the order of the controller's nodes, and parameters_ in
 * that of its parameters, so it must follow a change of controller.
 */
#include "platform/animation/Animator.h"

#include "platform/scene/ActiveSet.h"

namespace dusk {

void Animator::SetController(AnimatorControllerPtr controller) {
    // The clips are replaced in a copy, so others who use the same controller are unaffected.
    // Clips added to ownClips afterwards wait for the next call.
    controller_ = controller ? std::make_shared<AnimatorController>(controller->WithClips(ownClips)) : nullptr;
    Rebind();
}

void Animator::Rebind() {
    // What the old controller moved and the new one does not must not stay bent.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i]) restPoses_[i].ApplyTo(*nodes_[i]);
    }
    nodes_.clear();
    restPoses_.clear();
    playing_.clear();
    parameters_.clear();
    if (!controller_) return;

    for (const std::string& name : controller_->nodes_) {
        Object* node = FindAnimatedNode(object(), name);
        // A node that is not found keeps its place as null, so that the indices in trackNodes
        // still fit.
        nodes_.emplace_back(node);
        // Read after the old rest poses were put back above, or a half-played pose would be taken
        // for rest.
        restPoses_.push_back(node ? NodePose::Of(*node) : NodePose{});
    }
    parameters_.resize(controller_->parameters_.size());
    Play(controller_->states_.front().name);
}

void Animator::SetFloat(std::string_view name, float value) {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (controller_->parameters_[i] == name) parameters_[i] = value;
    }
}

std::string_view Animator::stateName() const {
    return playing_.empty() ? std::string_view() : playing_.back().state->name;
}

float Animator::progress() const { return playing_.empty() ? 0 : playing_.back().progress; }

void Animator::Play(const std::string& state, float progress) {
    if (!controller_) return;
    playing_ = {{.state = &controller_->states_[controller_->StateIndex(state)], .progress = progress}};
    isPosed_ = false;
    // A disabled animator is not in the ActiveSet, so PoseAll would never bring it up to date.
    if (alwaysPosed || !enabled()) Pose();
}

void Animator::Wake() {
    // A state chosen before waking is kept.
    if (playing_.empty()) Rebind();
}

void Animator::Enable() { ActiveSet<Animator>::Add(this); }

void Animator::Disable() {
    // Last chance to write the nodes, as PoseAll no longer reaches this animator once it is
    // removed.
    Pose();
    ActiveSet<Animator>::Remove(this);
}

void Animator::Advance(float delta) {
    if (playing_.empty()) return;
    // Comes before progress is read, so that the cues below are measured on the new state's clock.
    TakeTransition();

    const float step = delta * speed;
    const float progressBefore = progress();
    for (Playing& playing : playing_) {
        const State& state = *playing.state;
        const float factor = state.speedIndex == AnimatorController::kNone ? 1 : parameters_[state.speedIndex];
        // A clip of 2 seconds gains 0.05 from a step of 0.1. One without length counts as played
        // through after a single call.
        playing.progress += state.clip->length > 0 ? step * state.speed * factor / state.clip->length : 1;
        // Fades take the same time however slowly the clips play, but freeze with them.
        if (step > 0) playing.weight = std::min(playing.weight + playing.fadeRate * delta, 1.0f);
    }
    while (isFading() && playing_[1].weight >= 1) playing_.erase(playing_.begin());

    if (step > 0) isPosed_ = false;
    if (alwaysPosed) Pose();
    // Comes last because a listener may change the state or the controller.
    RaiseCues(*playing_.back().state, progressBefore, progress());
}

void Animator::TakeTransition() {
    const auto holds = [this](const auto& condition) { return Holds(condition); };
    // Exits are tried in order, and the first that holds is taken.
    for (const AnimatorController::Exit& exit : playing_.back().state->exits) {
        if (progress() < exit.afterProgress || !std::ranges::all_of(exit.when, holds)) continue;

        for (const auto& condition : exit.when) {
            // Only the exit that is taken uses up its triggers. One that fails on another
            // condition leaves them set.
            if (condition.test == AnimatorCondition::Test::Triggered) parameters_[condition.parameter] = 0;
        }
        Playing next{.state = &controller_->states_[exit.to]};
        if (exit.fade > 0) {
            next.weight = 0;
            // A fade of 0.25 seconds gives a rate of 4, so the weight gains 0.2 in a frame of 0.05
            // seconds.
            next.fadeRate = 1 / exit.fade;
        } else {
            playing_.clear();
        }
        playing_.push_back(next);
        isPosed_ = false;
        return;
    }
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
    const float value = parameters_[condition.parameter];
    if (condition.test == AnimatorCondition::Test::Above) return value > condition.value;
    if (condition.test == AnimatorCondition::Test::Below) return value < condition.value;
    // Exact comparison works for the 0 and 1 that SetBool and SetTrigger store.
    return value == condition.value;
}

void Animator::RaiseCues(const State& state, float from, float to) {
    if (state.cues.empty()) return;
    const AnimatorControllerPtr keptAlive = controller_;  // a listener may swap it
    for (const AnimatorCue& cue : state.cues) {
        // For a loop this is the first passing after from. A cue at 0.25 is due at 1.25 when from
        // is 1.2, but at 2.25 when from is 1.25, so a cue that falls on a frame's end is not
        // raised twice.
        const float due = state.loop ? std::floor(from - cue.progress) + 1 + cue.progress : cue.progress;
        if (from < due && due <= to) onCue(cue.name);
    }
}

void Animator::Pose() {
    if (isPosed_ || playing_.empty()) return;
    isPosed_ = true;

    // Every pose is worked out from the rest pose, so it cannot depend on which earlier ones were asked for.
    static std::vector<NodePose> poses;
    // Both buffers are shared by all animators to save allocations, so Pose must not run on two
    // threads at once.
    static std::vector<NodePose> incoming;
    Sample(playing_.front(), poses);
    for (size_t later = 1; later < playing_.size(); ++later) {
        Sample(playing_[later], incoming);
        // Eases the fade in and out: a weight of 0.25 blends by about 0.16.
        const float weight = glm::smoothstep(0.0f, 1.0f, playing_[later].weight);
        for (size_t i = 0; i < poses.size(); ++i) poses[i].BlendToward(incoming[i], weight);
    }
    for (size_t i = 0; i < poses.size(); ++i) {
        if (Object* node = nodes_[i]) poses[i].ApplyTo(*node);
    }
}

void Animator::Sample(const Playing& playing, std::vector<NodePose>& poses) const {
    const State& state = *playing.state;
    // In a looping clip of 2 seconds, a progress of 2.25 gives 0.5 seconds.
    const float time = state.clip->length * (state.loop ? glm::fract(playing.progress) : playing.progress);
    // Nodes without a track in this clip thus stay at rest, and the list has an entry for each
    // node.
    poses = restPoses_;
    for (size_t track = 0; track < state.trackNodes.size(); ++track) {
        poses[state.trackNodes[track]].Sample(state.clip->tracks[track], time);
    }
}

}  // namespace dusk
