#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace dusk {

// The key frames of one property of one node, in game space. Values between keys are interpolated linearly.
template <class Value>
struct Keys {
    std::vector<float> times;  // seconds, ascending; empty when the clip leaves the property alone
    std::vector<Value> values;
};

// What a clip does to one node's local placement.
struct ClipTrack {
    std::string node;  // the name of an object at or below the one that plays the clip
    Keys<Vec3> position;
    Keys<Quat> rotation;
    Keys<Vec3> scale;
};

// One named animation of a model. Never changed once loaded, and shared by everything that plays it.
struct Clip {
    std::string name;
    float length = 0;  // seconds
    std::vector<ClipTrack> tracks;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace dusk
