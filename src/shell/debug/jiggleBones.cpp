/*
 * Simulates a weight on a spring, one step a frame, and turns the bone towards it. Start keeps the
 * rest rotation and puts the weight at its rest place, and Frame builds on both.
 */
#include "shell/debug/jiggleBones.h"

namespace dusk {

void jiggleBones::Start() {
    restRotation_ = object().localRotation();
    weight_ = RestPlace();
    restRay_ = AddRay(Rgb(0x40A0FF));
    weightRay_ = AddRay(Rgb(0xFFE040));
}

void jiggleBones::Frame() {
    // Undoes the last frame's turn first, so that the rest place does not follow the bone's own
    // swing.
    object().SetLocalRotation(restRotation_);
    const Vec3 root = object().position();
    const Vec3 rest = RestPlace();

    // With the default figures the pull balances gravity 3.75 below the rest place, as 3.75 * 0.02
    // = 0.75 / 10.
    const Vec3 force = (rest - weight_) * stiffness - kUp * gravity / 10.0f;
    velocity_ = (velocity_ + force / mass) * (1 - damping);
    weight_ += velocity_;
    object().SetRotation(TurnBetween(rest - root, weight_ - root) * object().rotation());

    if (SquashAndStretch) {
        constexpr float kThinnest = 0.1f;
        const float displacement = glm::distance(weight_, rest);
        const float side = std::max(1 - displacement * sideStretch, kThinnest);
        // The absolute value lets a negative axis stretch too.
        object().SetLocalScale(glm::mix(Vec3(side), Vec3(1 + displacement * frontStretch), glm::abs(boneAxis)));
    }
    ShowRay(*restRay_, rest);
    ShowRay(*weightRay_, weight_);
}

Vec3 jiggleBones::RestPlace() const { return object().position() + object().rotation() * boneAxis * targetDistance; }

LineView& jiggleBones::AddRay(Color color) {
    auto& ray = object().Add<LineView>();
    ray.color = color;
    ray.startWidth = ray.endWidth = 0.08f;
    return ray;
}

void jiggleBones::ShowRay(LineView& ray, Vec3 end) const {
    ray.SetEnabled(debugMode);
    ray.points = {object().position(), end};
}

}  // namespace dusk
