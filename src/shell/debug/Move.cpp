#include "shell/debug/Move.h"

namespace dusk {

void Move::Frame() {
    constexpr float kShare = 0.01f;  // of the remaining way, each frame
    if (points.empty() || orientations.empty()) return;

    const Vec3 target = points[leg_ % points.size()];
    object().SetPosition(glm::mix(object().position(), target, kShare));
    object().SetRotation(Slerp(object().rotation(), FromEuler(orientations[leg_ % orientations.size()]), kShare));

    const Vec3 remaining = target - object().position();
    if (glm::dot(remaining, remaining) < accuracy) ++leg_;
}

}  // namespace dusk
