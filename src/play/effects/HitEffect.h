#pragma once

#include <deque>

#include "platform/physics/Physics.h"
#include "platform/scene/Template.h"

namespace dusk {

class Particles;

// A pool of one kind of hit particles.
class HitEffect : public Component {
public:
    TemplatePtr hitParticles_red;
    std::deque<Ref<Particles>> particles;  // the free ones

    void PreLoadParticles(int count);
    // Larger with distance, so that a far hit can still be seen.
    void HitShot(const RayHit& hit, float particleBaseSize);

private:
    void MakeParticles();
    void OnDeactivated(Object& obj);

    Ref<Object> empty;
};

}  // namespace dusk
