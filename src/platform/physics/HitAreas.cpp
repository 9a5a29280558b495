/*
 * Lists the hit areas that are switched on, and passes requests for a pose to the Animator that
 * Wake found.
 */
#include "platform/physics/HitAreas.h"

#include "platform/animation/Animator.h"
#include "platform/scene/ActiveSet.h"

namespace dusk {

void HitAreas::Wake() { animator_ = object().GetInChildren<Animator>(); }

void HitAreas::Enable() { ActiveSet<HitAreas>::Add(this); }

void HitAreas::Disable() { ActiveSet<HitAreas>::Remove(this); }

void HitAreas::Pose() const {
    if (animator_) animator_->Pose();
}

}  // namespace dusk
