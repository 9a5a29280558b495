#include "play/session/GamePlayManager.h"

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "platform/core/Device.h"
#include "platform/core/Numbers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "play/aiming/AimMove.h"
#include "play/effects/ExplosionPool.h"
#include "play/enemies/EnemyManager.h"
#include "play/hud/EndlessPlayUI.h"
#include "play/hud/MorePlay.h"
#include "play/hud/PlayUIManager.h"
#include "play/hud/ShowEndPlayUI.h"
#include "play/hud/ShowMobileUI.h"
#include "play/session/Bombing1.h"
#include "play/session/EndlessBests.h"
#include "play/session/PlayerHealth.h"
#include "play/session/PlayerManager.h"
#include "play/session/Rewards.h"
#include "play/squad/SoldierManager.h"
#include "play/squad/SoldierPoint.h"
#include "play/weapons/WeaponShooting.h"
#include "shell/Audio1.h"
#include "shell/LoadingScene.h"
#include "shell/MainManager1.h"
#include "shell/SceneQuality1.h"
#include "shell/TutorialManager.h"

namespace dusk {
namespace {

constexpr float kEyeHeight = 1.5f;
constexpr int kEndlessPlayCost = 2;
constexpr float kSecondsBetweenWaves = 4;
constexpr int kFramesPerClockCheck = 6;
constexpr float kSlowMotion = 0.4f;

std::string PointName(int number) { return "Point" + std::to_string(number); }

Object& SceneInfoChild(std::string_view name) { return Ref(Scenes::Find("SceneInfo"))->Child(name); }

}  // namespace

void GamePlayManager::Wake() {
    if (!MainManager1::isLoaded) {
        LoadingScene::InitLoad();
        return;
    }
    SceneQuality1::SetRenderScale();
    Screen::targetFrameRate = 90;

    instance = this;
    m_player = SceneInfoChild("Player");
    m_playerManager = m_player->Require<PlayerManager>();
    m_playerWeaponShooting = m_player->Require<WeaponShooting>();
    m_playerHealth = m_player->Require<PlayerHealth>();
    m_aimMove = m_player->Require<AimMove>();
    m_canvasEnemy = object().Child("CanvasEnemy").Require<Canvas>();
}

void GamePlayManager::Start() {
    m_phase1 = Phases::m_selectedPhase;
    m_mainCamera1 = Camera::Main();

    m_completedLevel = -1;
    m_preDoneLevel = m_phase1->completedLevel();
    totalPoints.Reset();
    if (m_endlessWave > 1) totalPoints.m_endlessScore1 = m_endlessStartScore;

    if (m_isEndless) PersistentData::remainPlayCount -= kEndlessPlayCost;
    ++PersistentData::totalPlayCount;
    ++PersistentData::playCount;

    PlayerHealth::m_isDead = false;
    isGamePlayEnd = false;
    isFinalEnd = false;

    m_wayPointsList.clear();
    for (const auto& group : m_phase1->enemyPointGroups()) {
        for (const auto& path : group->wayPoints) m_wayPointsList[path->name] = path;
    }
    if (auto* quality = Scenes::FindFirst<SceneQuality1>()) quality->SetQuality();
    Deploy();

    m_playTime = 0;
    startTime = Time::Now();
    Time::scale = 1;
    starting_ = StartRoutine(StartPlay(false));
}

void GamePlayManager::Deploy() {
    m_soldierPoints = SceneInfoChild("SoldierPoints");
    m_DefensePoint = m_soldierPoints->Child("DefensePoint");

    if (m_phase1->m_playerPoint.empty()) m_phase1->m_playerPoint = PointName(1);
    m_playerPoint = m_soldierPoints->Child(m_phase1->m_playerPoint);
    m_player->SetPosition(m_playerPoint->position() + kUp * kEyeHeight);
    m_player->SetRotation(m_playerPoint->rotation());

    m_soldiers.clear();
    if (PersistentData::itemManager->deployedSoldiers->list.empty()) return;
    DeploySquad();

    for (int number = 0; number <= 9; ++number) {
        Object* point = m_soldierPoints->Find(PointName(number));
        if (point && point != m_playerPoint && !point->GetInChildren<SoldierInfo>()) point->SetActive(false);
    }
}

void GamePlayManager::DeploySquad() {
    int number = 1;
    for (const auto& [name, member] : PersistentData::itemManager->deployedSoldiers->list) {
        if (PointName(number) == m_phase1->m_playerPoint) ++number;
        Object* point = m_soldierPoints->Find(PointName(number++));
        if (!point || !point->activeInHierarchy()) return;

        Object& soldier = member.m_soldier->gObject()->Instantiate(point);
        auto& post = point->Require<SoldierPoint>();
        post.Init();
        soldier.Require<SoldierManager>().Init(*member.m_soldier, post);
        m_soldiers.push_back(member);
    }
}

Routine GamePlayManager::StartPlay(bool isWait) {
    if (isWait) co_await Seconds(kSecondsBetweenWaves);

    isGamePlayEnd = false;
    phasePoints.Reset();
    PlayUIManager::SetMainText(m_isEndless ? "Wave " + std::to_string(m_endlessWave) : m_phase1->m_text, 3, 1);
    if (m_isEndless) m_preDoneLevel = EndlessBests::Of(m_endlessKind).wave < m_endlessWave ? -1 : 1;

    m_playType = m_phase1->m_playType;
    m_SurvivalTime = m_phase1->m_survivalTime;
    if (m_playType == PhaseInfo::playTypeEnum::timeKeep) ShowMobileUI::ResetRemainTime(m_SurvivalTime);

    co_await Seconds(0.1f);
    EnemyManager::instance->StartSpawn();
    if (!m_backgroundAmbient->isPlaying()) {
        m_backgroundAmbient->loop = true;
        m_backgroundAmbient->Play(m_backgroundAmbientClip);
    }
}

// The play clock.
void GamePlayManager::Frame() {
    if (isGamePlayEnd || PlayerHealth::m_isDead || Time::scale == 0) return;

    m_elapsedPlayTime += Time::Delta();
    m_SkipCount1 = (m_SkipCount1 + 1) % kFramesPerClockCheck;
    if (m_SkipCount1 != 0 || m_playType != PhaseInfo::playTypeEnum::timeKeep) return;

    ShowMobileUI::SetRemainTime(m_SurvivalTime - m_elapsedPlayTime);
    if (m_elapsedPlayTime > m_SurvivalTime) {
        Bombing1::StartBombing();
        EndPhase(PlayOutcome::complete, true);
    }
}

void GamePlayManager::EndPhase(int playResult, bool isFirst) {
    if (isFinalEnd || (isGamePlayEnd && playResult > 0)) return;

    if (m_isEndless && playResult > 0) {
        ClearEndlessWave();
        return;
    }
    if (m_isEndless) {
        SaveEndlessScores();
    } else if (playResult == PlayOutcome::failed && isFirst && PersistentData::gold >= MorePlay::kPrice) {
        PlayUIManager::ShowMorePlay();
        return;
    }

    const bool isBetweenWaves = isGamePlayEnd;
    m_playResult = playResult;
    isGamePlayEnd = true;
    isFinalEnd = true;
    MainManager1::isPlaying = false;
    m_playTime = Time::Now() - startTime;
    starting_.Stop();
    ReturnMagazines();

    if (playResult != PlayOutcome::abort) {
        m_completedLevel = playResult > 0 ? 1 : 0;
        // The end may come in the very frame in which something stopped time.
        PlayUIManager::CloseInterruptions();
    }
    // The tally of a cleared wave has been paid already.
    if (isBetweenWaves) {
        phasePoints.Reset();
    } else {
        CalcResult();
    }
    StartRoutine(ProcEndPhase());
}

void GamePlayManager::ClearEndlessWave() {
    isGamePlayEnd = true;

    const int bonus = waveClearBonus(m_endlessWave);
    const int gold = m_preDoneLevel < 1 ? EndlessRewardGold(m_endlessWave) : 0;
    phasePoints.m_earnedGold += gold;
    EndlessPlayUI::ShowSuccesSore(bonus, gold);
    totalPoints.m_endlessScore1 = std::min(SaturatingAdd(totalPoints.m_endlessScore1, bonus), kMaxEndlessScore);

    SaveEndlessWaves();
    SaveEndlessScores();
    m_completedLevel = 1;
    CalcResult();
    SavePhaseResult();

    Phases::m_selectedPhase = Phases::GetPhaseseEndless(m_endlessKind, ++m_endlessWave);
    starting_ = StartRoutine(StartPlay(true));
}

void GamePlayManager::DeathContinePlay() {
    PlayerHealth::m_isDead = false;
    isGamePlayEnd = false;
    m_playerHealth->SetHelth();
    Time::scale = 1;
}

void GamePlayManager::ReturnMagazines() {
    m_playerWeaponShooting->CeaseFire();
    const bool isLent = m_phase1->isBonus() || TutorialManager::isTutorial;
    for (const auto& slot : m_playerWeaponShooting->m_equipedWeapons) {
        slot->m_oWeapon->ammo = SaturatingAdd(slot->m_oWeapon->ammo, std::exchange(slot->play.m_ammoRemain, 0));
        if (!isLent) ItemManager::ownedWeapons->Modify(slot->m_oWeapon);
    }
    ShowMobileUI::SetBullet();
}

Routine GamePlayManager::ProcEndPhase() {
    if (m_playResult == PlayOutcome::complete) {
        // The air strike falls at full speed.
        if (m_playType == PhaseInfo::playTypeEnum::timeKeep) co_await Seconds(1);
        Time::scale = kSlowMotion;
        co_await RealSeconds(1);
        PlayUIManager::SetMainText("Success!");
        co_await RealSeconds(1);
    } else if (m_playResult == PlayOutcome::failed) {
        co_await Seconds(0.5f);
        PlayUIManager::SetMainText("Failed!");
    }

    EnemyManager::StopAllAnim();
    m_backgroundAmbient->Stop();
    Audio1::PlayMusic();
    StartRoutine(ShowPlayResult());
    ExplosionPool::Clear();
}

Routine GamePlayManager::ShowPlayResult() {
    co_await PlayUIManager::instance->m_endPlayUI->Require<ShowEndPlayUI>().ShowPlayResult(m_playResult);
    PlayUIManager::SetMainText("");
    Time::scale = 0;
}

}  // namespace dusk
