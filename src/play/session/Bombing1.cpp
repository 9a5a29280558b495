#include "play/session/Bombing1.h"

#include <vector>

#include "platform/core/Random.h"
#include "platform/particles/Particles.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/EnemyManager.h"
#include "play/session/GamePlayManager.h"

namespace dusk {

void Bombing1::Start() {
    instance = this;
    for (SoundSource* source : object().GetAllInChildren<SoundSource>()) {
        source->clip = m_explosionClip;
        source->volume = 0.7f;
        m_explosionAudios.emplace_back(source);
    }
}

void Bombing1::StartBombing() {
    Bombing1& strike = *instance;
    const Object& post = *GamePlayManager::m_playerPoint;
    strike.flyPast->Instantiate(post.position(), post.rotation()).Require<SoundSource>().Play();

    for (int direction = -3; direction <= 3; ++direction) {
        for (const auto& [nearest, farthest] : {std::pair{7.0f, 13.0f}, {13.0f, 20.0f}}) {
            const float angle = float(direction) * 45 + Random::Float(-8, 8);
            strike.StartRoutine(strike.Explosion(angle, Random::Float(nearest, farthest)));
        }
    }
    strike.StartRoutine(strike.Sound());
    strike.StartRoutine(strike.AllDie());
}

Routine Bombing1::Explosion(float angle, float distance) {
    co_await Seconds(Random::Float(0, 0.7f));
    const Object& post = *GamePlayManager::m_playerPoint;
    const Vec3 position = post.position() + AroundAxis(kUp, angle) * post.forward() * distance;
    m_explosionParticles->Instantiate(position, Quat()).Require<Particles>().Play();
}

Routine Bombing1::Sound() {
    for (const auto& source : m_explosionAudios) {
        source->Play();
        co_await Seconds(0.12f);
    }
}

Routine Bombing1::AllDie() {
    co_await Seconds(0.5f);
    // The latest first, from a copy, since each death takes one off the list.
    const std::vector enemies(EnemyManager::m_enemys.rbegin(), EnemyManager::m_enemys.rend());
    for (const auto& enemy : enemies) {
        if (enemy && !enemy->m_isDead) enemy->Death();
    }
}

}  // namespace dusk
