#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/phases/PhaseInfo.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Template.h"

namespace dusk {

class EnemyHealth;

// Brings the selected phase's enemies onto the map, wave by wave, and carries their hits and deaths to the tally.
class EnemyManager : public Component {
public:
    struct EnemyDistance {
        Ref<EnemyHealth> eh;
        float distance = 0;
    };

    static constexpr const char* kEnemyFolder = "Prefabs/Enemys/";
    // Spawning waits while more than this many are alive.
    static constexpr int kCrowdLimit = 50;

    static inline Ref<EnemyManager> instance;
    static inline std::vector<Ref<EnemyHealth>> m_enemys;  // the living, in the order they came

    Ref<SoundSource> m_zombieAudio;
    std::vector<SoundClipPtr> m_zombieClips;
    PhasePtr m_phaseInfo;
    bool isStop = false;

    void Wake() override;
    void Start() override;
    void Destroy() override;

    // Once for each phase or endless wave.
    void StartSpawn();
    EnemyHealth& Spawn(const Template& enemyPrefab, std::shared_ptr<const WayPoints> wayPoints, float groupSpeedRate);
    std::optional<EnemyDistance> GetClosestZombie() const;

    // Freezes the living where they are.
    static void StopAllAnim();

    // Scores a kill. The last one wins the phase.
    static void EnemyDeath(int pointValue);
    static void AddEndlessScore(int pointValue);
    static void AddHeadShotPoint(int pointValue, int cash);
    static void AddComboPoint(int pointValue);
    static void ResetComboPoint();

private:
    using EnemyGroup = EnemyWave::SpawnPointInfo::EnemyGroup;

    Routine ProcSpawn(PhasePtr phase);
    Routine ProcWaveSpawn(PhasePtr phase, EnemyWave* eWave, bool isLast);
    Routine ProcPointSpawn(PhasePtr phase, EnemyWave::SpawnPointInfo* espInfo);
    Routine ProcZombieSound();

    bool ShouldStop();
    void SpawnNext(EnemyGroup& group, const SceneInfo::EnemyPointGroup& paths, int turn);
    static void CountDownChanged();

    std::map<std::string, TemplatePtr> m_enemyPrefabs;
};

}  // namespace dusk
