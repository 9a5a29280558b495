/*
 * Finds a node for each track when the clip changes, then moves a clock with each Advance and
 * writes the sampled tracks to those nodes, which relies on nodes_ staying parallel to the tracks
 * of clip_.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/animation/NodePose.h"
#include "platform/scene/ActiveSet.h"

namespace dusk {

void ClipPlayer::Play(ClipPtr clip, float speed) {
    if (!clip) return;
    if (clip != clip_) {
        clip_ = std::move(clip);
        nodes_.clear();
        for (const ClipTrack& track : clip_->tracks) nodes_.emplace_back(FindAnimatedNode(object(), track.node));
    }
    time_ = 0;
    speed_ = speed;
    isLooping_ = false;
    isPlaying_ = true;
}

void ClipPlayer::Loop(ClipPtr clip, float speed) {
    if (!clip) return;
    Play(std::move(clip), speed);
    // A clip of zero length must not loop, since the fmod in Advance would then divide by zero and
    // yield NaN.
    isLooping_ = clip_->length > 0;
}

void ClipPlayer::Stop() {
    // A clip that has run to its end no longer counts as playing, so it keeps its last pose here.
    if (!isPlaying_) return;
    isPlaying_ = false;
    time_ = 0;
    Pose();
}

void ClipPlayer::Enable() { ActiveSet<ClipPlayer>::Add(this); }

void ClipPlayer::Disable() {
    Stop();
    ActiveSet<ClipPlayer>::Remove(this);
}

void ClipPlayer::Advance(float delta) {
    if (!isPlaying_ || delta <= 0) return;
    time_ += delta * speed_;
    if (isLooping_) time_ = std::fmod(time_, clip_->length);
    isPlaying_ = time_ < clip_->length;
    Pose();
}

void ClipPlayer::Pose() {
    for (size_t track = 0; track < nodes_.size(); ++track) {
        Object* node = nodes_[track];
        if (!node) continue;
        NodePose pose = NodePose::Of(*node);
        pose.Sample(clip_->tracks[track], time_);
        pose.ApplyTo(*node);
    }
}

}  // namespace dusk
