/*
 * Draws a shot's line for a moment and passes the hit to the pool that matches its tag. Start must
 * have run, as it registers the instance and fills the pools.
 */
#include "play/effects/RaycastEffect1.h"

#include "platform/render/SpriteView.h"
#include "play/effects/HitEffect.h"
#include "play/effects/HitTag.h"

namespace dusk {

void RaycastEffect1::Start() {
    instance = this;
    m_hitEffectStructure->PreLoadParticles(50);
    m_hitEffectBody->PreLoadParticles(20);
    m_hitEffectHead->PreLoadParticles(15);
}

void RaycastEffect1::Shoot(LineView& gunLine, const Object& gunEnd, const Ray& shootRay, const RayHit& shootHit,
                           std::string_view hitTag, float particleBaseSize) {
    // With an empty tag the hit is not read, and the line ends 20 units along the ray.
    gunLine.points = {gunEnd.position(), hitTag.empty() ? shootRay.At(20) : shootHit.point};
    instance->StartRoutine(ProcLine(gunLine));

    if (hitTag == HitTag::kHead) instance->m_hitEffectHead->HitShot(shootHit, particleBaseSize);
    if (hitTag == HitTag::kBody) instance->m_hitEffectBody->HitShot(shootHit, particleBaseSize);
    if (hitTag == HitTag::kStructure) instance->m_hitEffectStructure->HitShot(shootHit, particleBaseSize);
}

Routine RaycastEffect1::ProcLine(Ref<LineView> gunLine) {
    gunLine->SetEnabled(true);
    co_await Seconds(0.01f);
    // The line may have been destroyed during the wait.
    if (gunLine) gunLine->SetEnabled(false);
}

}  // namespace dusk
