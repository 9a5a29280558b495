#pragma once

#include <string>
#include <vector>

#include "platform/audio/Sound.h"
#include "platform/scene/Template.h"

namespace dusk {

class RigidBody;

// A bomb, a grenade or a rocket. Once launched it goes off on contact, after a distance or after a time.
class Explosion : public Component {
public:
    std::vector<std::string> m_collisionMasks;  // the names of the layers that set it off
    LayerMask m_enemyBodyMask = 0;
    TemplatePtr m_explosionParticles;
    SoundClipPtr m_explosionClip, m_throwingClip;
    int m_maxDamage = 100;
    float m_explosionScale = 1;  // of the effect
    float m_explosionRadius = 5;
    float m_autoExplodeDistance = 100;  // 0 or less: the time counts instead
    float m_autoExplodeTime = 0;        // 0 or less: only a contact does
    bool m_isDestroyable = false;       // otherwise it is hidden afterwards, to be used again
    float m_deactivateTime = 1;

    Event<Object&> onExploded, onDeactivated;
    void AddEventExploded(Callback<Object&> call) { onExploded.Add(std::move(call)); }
    void AddEventDeactivated(Callback<Object&> call) { onDeactivated.Add(std::move(call)); }

    // Places an explosive that is used once, and launches it.
    static RigidBody& Throw(Object& explosive, Vec3 position, Vec3 direction, float speed);
    void Launch();
    void ExecuteExplosion();
    // Full up to 0.3 of the radius, 30 % at the radius, and nothing from 1.3 times it.
    int CalculateDamage(Vec3 targetPosition) const;

    void Wake() override;
    void Frame() override;
    void TriggerEnter(Collider& other) override;

private:
    void DamageEnemies() const;
    Routine ProcRemove();

    Ref<SoundSource> m_explosionAudio;
    Ref<RigidBody> m_rb;
    Vec3 m_initScale{1};
    Vec3 m_startPosition;
    float m_startTime = 0;
    bool isStart = false;  // launched, and not yet exploded
};

}  // namespace dusk
