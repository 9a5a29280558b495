/*
 * Keeps a queue of free particle effects: a hit takes the front one, and its deactivation puts it
 * back at the end. The template must be set before preloading.
 */
#include "play/effects/HitEffect.h"

#include "platform/particles/Particles.h"

namespace dusk {

void HitEffect::PreLoadParticles(int count) {
    empty = Object::Create("HitParticles");
    for (int i = 0; i < count; ++i) MakeParticles();
}

void HitEffect::MakeParticles() {
    Object& made = hitParticles_red->Instantiate(empty);
    auto& ending = made.Require<AutoDeactivate>();
    ending.onlyDeactivate = true;
    ending.onDeactivated.Add({this, &HitEffect::OnDeactivated});
    made.SetActive(false);
    OnDeactivated(made);
}

void HitEffect::OnDeactivated(Object& obj) { particles.emplace_back(obj.Require<Particles>()); }

void HitEffect::HitShot(const RayHit& hit, float particleBaseSize) {
    // When all are in use the pool grows, so the front below always exists.
    if (particles.empty()) MakeParticles();
    Particles& effect = *particles.front();
    particles.pop_front();

    // At 10 metres the size is 0.7; it stays at 0.6 up to about 6.7 metres and at 2.5 from 70.
    const float size = std::clamp(hit.distance * 0.03f + 0.4f, 0.6f, 2.5f) * particleBaseSize;
    effect.object().SetLocalPlace(hit.point, LookingAlong(hit.normal), Vec3(size));
    effect.object().SetActive(true);
    effect.Play();
}

}  // namespace dusk
