/*
 * Keeps an agent's destination and its place in the active set, and moves its object smoothly
 * between the two ends of a crowd step.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/NavSurface.h"
#include "platform/scene/ActiveSet.h"

namespace dusk {

void NavAgent::SetDestination(Vec3 destination) {
    destination_ = destination;
    isDestinationNew_ = true;
    // Cleared at once, so that a caller does not read the arrival of the previous walk.
    hasArrived_ = false;
}

void NavAgent::Enable() { ActiveSet<NavAgent>::Add(this); }

void NavAgent::Disable() {
    ActiveSet<NavAgent>::Remove(this);
    if (surface_) surface_->Dismiss(*this);
    velocity_ = {};
}

void NavAgent::Follow(float stepFraction, float delta) {
    Object& walker = object();
    const Vec3 position = glm::mix(stepStart_, stepEnd_, stepFraction);
    if (position != walker.position()) walker.SetPosition(position);

    // The share of full speed, from 0 to 1; a speed of 0 must not be divided by.
    const float pace = speed > 0 ? Clamp01(glm::length(Horizontal(heading_)) / speed) : 0;
    // Near standstill the heading says little about direction, so the object keeps its facing.
    if (pace < 0.2f) return;
    constexpr float kTurnEase = 8;  // per second
    const float yaw = YawOf(walker.forward());
    // The turn eases out but is capped. At full pace, 240 degrees a second and a frame of 1/60
    // second, an error of 90 asks for 12 degrees and gets 4; below 30 the easing is the smaller.
    const float wanted = WrapSigned(YawOf(heading_) - yaw) * std::min(kTurnEase * delta, 1.0f);
    const float limit = turnSpeed * pace * delta;
    walker.SetRotation(AroundAxis(kUp, yaw + std::clamp(wanted, -limit, limit)));
}

}  // namespace dusk
