/*
 * Turns the selected phase into enemies on the map and ends the phase when none remain to be dealt
 * with. StartSpawn loads the templates, sets the remaining count and starts ProcSpawn, which takes
 * the waves in order; ProcWaveSpawn then runs the points of a wave side by side, and each point
 * spawns its group one by one. Kills and failed spawns meet in CountDownChanged, which declares
 * the win. The static m_enemys list is shared by spawning, the crowd limit, the freeze at the end
 * and the search for the closest enemy.
 */
#include "play/enemies/EnemyManager.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"
#include "play/enemies/EnemyAnim.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/EnemyMovement.h"
#include "play/enemies/SpawnRhythm.h"
#include "play/hud/EndlessPlayUI.h"
#include "play/hud/EnemyUI.h"
#include "play/hud/PlayUIManager.h"
#include "play/hud/ShowMobileUI.h"
#include "play/session/GamePlayManager.h"

namespace dusk {
namespace {

constexpr float kWarningLead = 3;  // seconds by which the banner leads its wave

void ShowWarning() {
    const Color red(1, 0, 0, 1);
    PlayUIManager::SetMainText("Warning!!", 0, 1, PlayUIManager::kBannerSize, red, 1);
}

}  // namespace

void EnemyManager::Wake() {
    instance = this;
    // The list is static and outlives the manager, so entries from an earlier scene are dropped
    // here.
    m_enemys.clear();
}

void EnemyManager::Start() {
    ResetComboPoint();
    StartRoutine(ProcZombieSound());
}

void EnemyManager::Destroy() {
    // A manager that has already been replaced must not empty the list of its successor.
    if (instance == this) m_enemys.clear();
}

void EnemyManager::StartSpawn() {
    m_phaseInfo = Phases::m_selectedPhase;
    isStop = false;
    for (const std::string& name : m_phaseInfo->enemyNames()) {
        m_enemyPrefabs.try_emplace(name, Templates::Find(kEnemyFolder + name));
        // Reading the model now keeps the first spawn of each kind from stalling a frame.
        if (m_enemyPrefabs[name]) m_enemyPrefabs[name]->prototype();
    }
    // The full count is set before any spawning starts, because SpawnNext takes one off for an
    // enemy that cannot be made.
    GamePlayManager::phasePoints.m_remainEnemy = m_phaseInfo->enemyCount();
    if (m_phaseInfo->m_playType == PhaseInfo::playTypeEnum::elimination) {
        ShowMobileUI::ResetRemainEnemy(m_phaseInfo->enemyCount());
    }
    StartRoutine(ProcSpawn(m_phaseInfo));
}

// Each of the three spawning routines holds the phase, which owns the waves and points that they walk.
Routine EnemyManager::ProcSpawn(PhasePtr phase) {
    co_await Seconds(1);
    for (EnemyWave& wave : phase->m_enemyWaves) {
        // A delay of 5 is split into 2 seconds, the warning, then 3 more. A delay of 2 gives a
        // lead of 2, so the warning comes at once and the total wait stays the same.
        const float lead = std::min(wave.m_startDelay, kWarningLead);
        co_await Seconds(wave.m_startDelay - lead);
        if (GamePlayManager::isGamePlayEnd) co_return;

        if (wave.m_isWarning && !GamePlayManager::m_isEndless) ShowWarning();
        co_await Seconds(lead);
        // The last wave is told by its address, not by its contents, so two equal waves are not
        // confused.
        co_await ProcWaveSpawn(phase, &wave, &wave == &phase->m_enemyWaves.back());
    }
}

Routine EnemyManager::ProcWaveSpawn(PhasePtr phase, EnemyWave* eWave, bool isLast) {
    for (EnemyWave::SpawnPointInfo& point : eWave->m_pointInfos) {
        if (GamePlayManager::isGamePlayEnd) co_return;
        StartRoutine(ProcPointSpawn(phase, &point));
    }
    if (isLast) co_return;

    // The next wave's delay begins when the points have finished spawning, not when their enemies
    // are dead. This relies on the point routines having set m_workingState to 1 before the first
    // check.
    while (std::ranges::any_of(eWave->m_pointInfos, &EnemyWave::SpawnPointInfo::m_workingState)) {
        co_await Seconds(0.1f);
    }
}

Routine EnemyManager::ProcPointSpawn([[maybe_unused]] PhasePtr phase, EnemyWave::SpawnPointInfo* espInfo) {
    // A copy, so that a play that is given up leaves the phase's queue whole for the next.
    EnemyGroup group = espInfo->m_enemyGroup;
    SpawnRhythm rhythm(group.m_totalCount, group.m_spawnTime);

    espInfo->m_workingState = 1;
    // The random part keeps points with the same first delay from spawning in step.
    co_await Seconds(Random::Float(0, 0.5f) + group.m_firstDelay);
    for (int turn = 0; turn < group.m_totalCount; ++turn) {
        if (turn > 0) co_await Seconds(rhythm.NextWait());
        while (!ShouldStop() && std::ssize(m_enemys) > kCrowdLimit) co_await Seconds(1);
        // The crowd wait also ends when play does, so this is asked again before spawning. It
        // breaks instead of returning, so that m_workingState goes back to 0 and the wave stops
        // waiting for this point.
        if (ShouldStop()) break;
        SpawnNext(group, *espInfo->m_ePointGroup, turn);
    }
    espInfo->m_workingState = 0;
}

// Latches the end of play: once seen, isStop holds until the next StartSpawn, even if
// isGamePlayEnd is cleared in between.
bool EnemyManager::ShouldStop() {
    if (GamePlayManager::isGamePlayEnd) isStop = true;
    return isStop;
}

void EnemyManager::SpawnNext(EnemyGroup& group, const SceneInfo::EnemyPointGroup& paths, int turn) {
    // For a name that is not in the map, operator[] adds a null entry, which the check below
    // treats as a failed spawn.
    const TemplatePtr prefab = m_enemyPrefabs[group.RandomSpawnEnemyName().value_or("")];
    if (prefab && !paths.wayPoints.empty()) {
        // Paths are taken in turn: with three of them, turn 4 uses index 1.
        Spawn(*prefab, paths.wayPoints[turn % paths.wayPoints.size()], group.m_speedRate);
    } else {
        // One that never comes must not keep the phase from being won.
        --GamePlayManager::phasePoints.m_remainEnemy;
        CountDownChanged();
    }
}

EnemyHealth& EnemyManager::Spawn(const Template& enemyPrefab, std::shared_ptr<const WayPoints> wayPoints,
                                 float groupSpeedRate) {
    const PathBox& box = wayPoints->m_spawnPoint;
    Object& enemy = enemyPrefab.Instantiate(box.RandomPoint(), AroundAxis(kUp, box.yaw));
    EnemyHealth& health = enemy.Require<EnemyHealth>();
    m_enemys.emplace_back(health);

    EnemyMovement& movement = enemy.Require<EnemyMovement>();
    movement.m_wayPointsPrefab = std::move(wayPoints);
    // Set right after creation, before ProcMove first reads it. A phase rate of 1.2 and a group
    // rate of 1.5 give 0.99.
    movement.m_speedRate = Phases::m_selectedPhase->m_basicSpeedRate * groupSpeedRate * 0.55f;
    return health;
}

void EnemyManager::StopAllAnim() {
    for (const Ref<EnemyHealth>& enemy : m_enemys) {
        enemy->m_enemyAnim->EndAnim();
        enemy->m_nav->SetEnabled(false);
    }
}

void EnemyManager::EnemyDeath(int pointValue) {
    GamePlayManager::phasePoints.KillEnemy(pointValue, 2 * pointValue);
    // Scored before CountDownChanged, which may end the phase.
    AddEndlessScore(pointValue);
    CountDownChanged();
}

void EnemyManager::CountDownChanged() {
    if (GamePlayManager::m_playType == PhaseInfo::playTypeEnum::elimination) ShowMobileUI::SetRemainEnemy();
    if (GamePlayManager::phasePoints.m_remainEnemy <= 0) {
        GamePlayManager::instance->EndPhase(PlayOutcome::complete, true);
    }
}

void EnemyManager::AddEndlessScore(int pointValue) {
    if (!GamePlayManager::m_isEndless) return;
    int& score = GamePlayManager::totalPoints.m_endlessScore1;
    // A kill worth 50 adds 100. The sum stops at the limit of int instead of overflowing.
    score = SaturatingAdd(score, 2 * pointValue);
    EndlessPlayUI::SetEndlessScore(score);
}

void EnemyManager::AddHeadShotPoint(int pointValue, int cash) {
    GamePlayManager::phasePoints.AddHeadShotPoint(pointValue, cash);
}

void EnemyManager::AddComboPoint(int pointValue) {
    if (GamePlayManager::m_preDoneLevel > 0) return;
    int addCash = 0;
    int addGold = 0;
    GamePlayManager::phasePoints.AddComboPoint(pointValue, addCash, addGold);
    EnemyUI::ShowCombo(GamePlayManager::phasePoints.m_comboCount1, addCash, addGold);
}

void EnemyManager::ResetComboPoint() {
    // ShowCombo takes a count of 0 or less as the end of the combo and clears its running sums. It
    // returns quietly while there is no EnemyUI, so Start may call this early.
    GamePlayManager::phasePoints.m_comboCount1 = -1;
    EnemyUI::ShowCombo(-1, 0, 0);
}

// Gives nothing when no living enemy is listed. On equal distances the one that came first wins.
std::optional<EnemyManager::EnemyDistance> EnemyManager::GetClosestZombie() const {
    std::optional<EnemyDistance> closest;
    for (const Ref<EnemyHealth>& enemy : m_enemys) {
        if (enemy->m_isDead) continue;
        const float distance = glm::distance(GamePlayManager::m_player->position(), enemy->center());
        if (!closest || distance < closest->distance) closest = {enemy, distance};
    }
    return closest;
}

Routine EnemyManager::ProcZombieSound() {
    co_await Seconds(2);
    while (true) {
        const std::optional<EnemyDistance> closest = GetClosestZombie();
        // With nobody to be heard, the routine looks again every second instead of ending, so
        // sounds resume with the next enemies.
        if (GamePlayManager::isGamePlayEnd || !closest) {
            co_await Seconds(1);
            continue;
        }
        // Full volume up to distance 5, 0.6 at 15, and never below 0.2, which is reached at 25.
        m_zombieAudio->volume = std::clamp(1.2f - 0.04f * closest->distance, 0.2f, 1.0f);
        m_zombieAudio->Play(Random::Pick(m_zombieClips));
        co_await Seconds(Random::Float(1, 2.5f));
    }
}

}  // namespace dusk
