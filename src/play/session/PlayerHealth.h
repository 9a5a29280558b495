#pragma once

#include "platform/audio/Sound.h"

namespace dusk {

// The sequences of the hit overlay: the values of an enemy's screenEffectIdx.
struct HitOverlay {
    static constexpr int kClawLeft = 0;
    static constexpr int kClawRight = 1;
    static constexpr int kBite = 2;
};

class PlayerHealth : public Component {
public:
    static inline Ref<PlayerHealth> instance;
    static inline bool m_isDead = false;

    int m_healthCapacity = 0;
    int m_armorCapacity = 0;
    int m_currentHealth = 0;
    int m_currentArmor = 0;

    Event<int> onTakeDamage;
    Event<> onDeath;

    void Wake() override { instance = this; }
    void Start() override;

    // Any armour at all takes the whole hit.
    void TakeDamage(int amount, SoundClipPtr attackClip, int screenEffectIdx, float attackAlpha);
    // Full health and armour.
    void SetHelth();

private:
    void Death();

    Ref<SoundSource> m_playerAudio;
};

}  // namespace dusk
