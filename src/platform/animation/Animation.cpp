/*
 * Steps the active animators and clip players by the frame's time, and poses the animators
 * separately, where Pose skips those already up to date.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/scene/ActiveSet.h"

namespace dusk {

void Animation::Advance() {
    ActiveSet<Animator>::ForEach([](Animator& animator) { animator.Advance(Time::Delta()); });
    for (ClipPlayer* player : ActiveSet<ClipPlayer>::All()) player->Advance(Time::Delta());
}

void Animation::PoseAll() {
    for (Animator* animator : ActiveSet<Animator>::All()) animator->Pose();
}

}  // namespace dusk
