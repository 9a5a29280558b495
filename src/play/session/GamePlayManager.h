#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/phases/Phases.h"
#include "data/player/DeployedSoldiers.h"
#include "platform/audio/Sound.h"
#include "play/session/PlayPoints1.h"
#include "shell/PlayRequest.h"

namespace dusk {

class AimMove;
class Camera;
class Canvas;
class PlayerHealth;
class PlayerManager;
class WeaponShooting;

struct PlayOutcome {
    static constexpr int complete = 1;
    static constexpr int failed = -1;
    static constexpr int abort = 0;
};

// Runs one play scene, from placing the player to the result screen. It wakes and starts before the rest of the play.
// The endless values (m_isEndless, m_endlessWave, m_endlessKind, m_endlessStartScore) come from PlayRequest.
class GamePlayManager : public Component, public PlayRequest {
public:
    GamePlayManager() : Component(Order::Manager(10)) {}

    static inline Ref<GamePlayManager> instance;
    static inline PlayPoints1 phasePoints;  // this phase or endless wave
    static inline PlayPoints1 totalPoints;  // the whole run

    static inline PhaseInfo::playTypeEnum m_playType = PhaseInfo::playTypeEnum::elimination;
    static inline float m_SurvivalTime = 0;
    static inline int m_completedLevel = -1;  // -1 not decided, 0 failed, 1 complete
    static inline int m_preDoneLevel = -1;    // above 0: this phase or wave was completed before
    static inline float m_playTime = 0;

    static inline bool isGamePlayEnd = false;  // also between two endless waves
    static inline bool isFinalEnd = false;     // only the result screen follows

    static inline Ref<Canvas> m_canvasEnemy;
    static inline std::map<std::string, std::shared_ptr<const WayPoints>> m_wayPointsList;
    static inline std::vector<DeployedSoldiers::Item> m_soldiers;  // those who found a point, in placement order
    static inline Ref<Object> m_DefensePoint;
    static inline Ref<Object> m_player;
    static inline Ref<Object> m_playerPoint;
    static inline Ref<Camera> m_mainCamera1;

    float m_playerWeaponVolume = 1;  // explosions too
    float m_soldierWeaponVolume = 0.55f;
    Ref<SoundSource> m_backgroundAmbient;
    SoundClipPtr m_backgroundAmbientClip;

    Ref<PlayerManager> m_playerManager;
    Ref<WeaponShooting> m_playerWeaponShooting;
    Ref<PlayerHealth> m_playerHealth;
    Ref<AimMove> m_aimMove;
    PhasePtr m_phase1;  // in an endless run, the phase of its first wave

    void Wake() override;
    void Start() override;
    void Frame() override;

    // playResult is a PlayOutcome. isFirst is false once the player has declined to continue after a death.
    void EndPhase(int playResult, bool isFirst);
    void DeathContinePlay();
    // Pays the phase's earnings to the player.
    void SavePhaseResult();

    static void PausePlay(bool isPause) { Time::scale = isPause ? 0 : 1; }

private:
    void Deploy();
    void DeploySquad();
    Routine StartPlay(bool isWait);
    void ClearEndlessWave();
    void ReturnMagazines();
    Routine ProcEndPhase();
    Routine ShowPlayResult();

    void CalcResult();
    static void SaveEndlessWaves();
    static void SaveEndlessScores();

    Ref<Object> m_soldierPoints;
    float startTime = 0;
    float m_elapsedPlayTime = 0;
    int m_SkipCount1 = 0;
    int m_playResult = PlayOutcome::abort;
    RunningRoutine starting_;
};

}  // namespace dusk
