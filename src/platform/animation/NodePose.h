#pragma once

#include <string_view>

#include "platform/animation/Clip.h"

namespace dusk {

class Object;

// The local placement of one animated node.
struct NodePose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    static NodePose Of(const Object& node);
    void ApplyTo(Object& node) const;

    // Takes the values that the track has at that time, and keeps those it has no keys for.
    void Sample(const ClipTrack& track, float time);
    void BlendToward(const NodePose& other, float weight);
};

// The object that a track of that name moves, or none.
Object* FindAnimatedNode(Object& root, std::string_view name);

}  // namespace dusk
