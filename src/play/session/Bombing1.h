#pragma once

#include <vector>

#include "platform/audio/Sound.h"
#include "platform/scene/Template.h"

namespace dusk {

// The air strike that ends a survival phase.
class Bombing1 : public Component {
public:
    static inline Ref<Bombing1> instance;

    TemplatePtr m_explosionParticles;
    SoundClipPtr m_explosionClip;
    TemplatePtr flyPast;  // the aircraft: Particles and a SoundSource

    void Start() override;

    static void StartBombing();

private:
    Routine Explosion(float angle, float distance);
    Routine Sound();
    Routine AllDie();

    std::vector<Ref<SoundSource>> m_explosionAudios;
};

}  // namespace dusk
