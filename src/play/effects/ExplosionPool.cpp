/*
 * Hands out explosion effects from lists kept by template name, placed and active. An inactive
 * effect counts as free, so nothing has to be given back.
 */
#include "play/effects/ExplosionPool.h"

#include "platform/particles/Particles.h"

namespace dusk {

void ExplosionPool::Wake() {
    instance = this;
    m_pool = Object::Create("Explosions");
}

Particles& ExplosionPool::GetParticle(const TemplatePtr& p, Vec3 position, Quat rotation) {
    auto& items = instance->particlesList[p->name()];
    const auto idle = std::ranges::find_if(items, [](const Ref<Object>& item) { return !item->activeSelf(); });
    // Below eleven a new one is made even if another is idle; beyond that, only when none is idle.
    const bool isReused = items.size() > 10 && idle != items.end();
    Object& effect = isReused ? **idle : *items.emplace_back(p->Instantiate(instance->m_pool));

    if (auto* ending = effect.Get<AutoDeactivate>()) ending->onlyDeactivate = true;
    effect.SetPosition(position);
    effect.SetRotation(rotation);
    effect.SetActive(true);
    return effect.Require<Particles>();
}

}  // namespace dusk
