#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Template.h"

namespace dusk {

class Particles;

// The explosion effects of a play, by template. Each kind grows to eleven before any is used again.
class ExplosionPool : public Component {
public:
    static inline Ref<ExplosionPool> instance;

    void Wake() override;

    // Shown and placed; the caller scales and plays it.
    static Particles& GetParticle(const TemplatePtr& p, Vec3 position, Quat rotation);
    // Forgets the effects, which then go with the scene.
    static void Clear() { instance->particlesList.clear(); }

private:
    Ref<Object> m_pool;
    std::map<std::string, std::vector<Ref<Object>>> particlesList;
};

}  // namespace dusk
