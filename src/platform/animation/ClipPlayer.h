#pragma once

#include <vector>

#include "platform/animation/Clip.h"
#include "platform/scene/Component.h"

namespace dusk {

// Plays one clip at a time on the nodes below its object, with no blending. A clip that ends holds its last pose.
class ClipPlayer : public Component {
public:
    ClipPlayer() : Component(Order::kPlatform) {}

    // From the beginning, cutting whatever was playing. With no clip it does nothing.
    void Play(ClipPtr clip, float speed = 1);
    void Loop(ClipPtr clip, float speed = 1);
    // Cuts a playing clip, and goes back to its first pose. Hiding the object does the same.
    void Stop();

    bool isPlaying() const { return isPlaying_; }
    // The one last started.
    const ClipPtr& clip() const { return clip_; }

    void Enable() override;
    void Disable() override;

private:
    friend class Animation;

    void Advance(float delta);
    void Pose();

    ClipPtr clip_;
    std::vector<Ref<Object>> nodes_;  // one for each track of clip_
    float time_ = 0;
    float speed_ = 1;
    bool isLooping_ = false;
    bool isPlaying_ = false;
};

}  // namespace dusk
