/*
 * Reads a node's local placement, samples or blends its position, rotation and scale, and writes
 * it back, so a property without keys keeps the value it had.
 */
#include "platform/animation/NodePose.h"

#include "platform/scene/Object.h"

namespace dusk {
namespace {

Vec3 Between(Vec3 from, Vec3 to, float t) { return glm::mix(from, to, t); }
Quat Between(Quat from, Quat to, float t) { return Blend(from, to, t); }

template <class Value>
void SampleKeys(const Keys<Value>& keys, float time, Value& value) {
    if (keys.times.empty()) return;
    // next is the first key later than time, so a time exactly on a key opens the following
    // interval and the divisor below stays above zero. With keys at 0 and 0.5, time 0.2 gives next
    // 1 and t 0.4. Times outside the keys hold the first or last value.
    const size_t next = std::ranges::upper_bound(keys.times, time) - keys.times.begin();
    if (next == 0) {
        value = keys.values.front();
    } else if (next == keys.times.size()) {
        value = keys.values.back();
    } else {
        const float t = (time - keys.times[next - 1]) / (keys.times[next] - keys.times[next - 1]);
        value = Between(keys.values[next - 1], keys.values[next], t);
    }
}

}  // namespace

NodePose NodePose::Of(const Object& node) { return {node.localPosition(), node.localRotation(), node.localScale()}; }

void NodePose::ApplyTo(Object& node) const { node.SetLocalPlace(position, rotation, scale); }

void NodePose::Sample(const ClipTrack& track, float time) {
    SampleKeys(track.position, time, position);
    SampleKeys(track.rotation, time, rotation);
    SampleKeys(track.scale, time, scale);
}

void NodePose::BlendToward(const NodePose& other, float weight) {
    position = Between(position, other.position, weight);
    rotation = Between(rotation, other.rotation, weight);
    scale = Between(scale, other.scale, weight);
}

Object* FindAnimatedNode(Object& root, std::string_view name) {
    Object* below = root.FindDescendant(name);
    // A descendant of that name wins over the root itself.
    return below || root.name != name ? below : &root;
}

}  // namespace dusk
