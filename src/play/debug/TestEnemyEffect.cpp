/*
 * Builds two separate pools of particles on its own object, for body hits and for head shots, and
 * registers itself for the static calls.
 */
#include "play/debug/TestEnemyEffect.h"

namespace dusk {

void TestEnemyEffect::Start() {
    instance = this;
    m_hitEffectBody = AddPool(m_hitParticles, 30);
    m_hitEffectHead = AddPool(m_hitParticlesHeadShot, 20);
}

HitEffect& TestEnemyEffect::AddPool(TemplatePtr particles, int count) {
    auto& pool = object().Add<HitEffect>();
    pool.hitParticles_red = std::move(particles);
    pool.PreLoadParticles(count);
    return pool;
}

}  // namespace dusk
