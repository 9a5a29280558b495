/*
 * Forwards body hits and head shots from static calls to the pools of one registered instance.
 * Start must run before either call, since it sets both the instance and its pools.
 */
#pragma once

#include "play/effects/HitEffect.h"

namespace dusk {

// The hit particles of the enemy test scene.
class TestEnemyEffect : public Component {
public:
    static inline Ref<TestEnemyEffect> instance;

    TemplatePtr m_hitParticles, m_hitParticlesHeadShot;
    Ref<HitEffect> m_hitEffectBody, m_hitEffectHead;

    static void HeadShotEffect(const RayHit& hit) { instance->m_hitEffectHead->HitShot(hit, 1); }
    static void BodyShotEffect(const RayHit& hit) { instance->m_hitEffectBody->HitShot(hit, 1); }

    void Start() override;

private:
    HitEffect& AddPool(TemplatePtr particles, int count);
};

}  // namespace dusk
