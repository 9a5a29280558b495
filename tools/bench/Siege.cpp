/*
 * Keeps a play under a steady, heavy load so that its frames can be timed. Request picks an
 * endless phase, strips it of its own waves and asks for the scene; the constructor then needs
 * that scene running, for it searches the ground before the player and fills up the squad. Each
 * Step undoes the wear of the last frame, fells at most one enemy, refills the crowd to its fixed
 * size and works the gun, and only then lets the host advance.
 */
#include "bench/Siege.h"

#include "content/maps/MapBuilder.h"
#include "content/templates/Definitions.h"
#include "data/catalogue/ItemManager.h"
#include "data/catalogue/SoldierInfo.h"
#include "data/player/PersistentData.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavSurface.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/EnemyManager.h"
#include "play/session/GamePlayManager.h"
#include "play/session/PlayerHealth.h"
#include "play/squad/SoldierManager.h"
#include "play/squad/SoldierPoint.h"
#include "play/weapons/WeaponShooting.h"
#include "shell/LoadingScene.h"
#include "shell/MainManager1.h"

namespace dusk::bench {
namespace {

constexpr int kPlenty = 1'000'000;
constexpr int kFramesPerDeath = 45;
constexpr float kNearest = 5;     // metres
constexpr float kFarthest = 30;   // metres
constexpr float kWidestYaw = 24;  // degrees; well inside the view
constexpr size_t kPlaceCount = 150;

// The depth test keeps out enemies behind the camera. Height is not tested, so one above or below
// the picture still counts as in view.
bool IsInView(const EnemyHealth& enemy) {
    const Vec3 seen = Camera::Main()->ToViewport(enemy.center());
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1;
}

}  // namespace

void Siege::Request(const std::string& scene) {
    PersistentData::remainPlayCount = 10;
    MainManager1::StartPlayEndless(Phases::PhaseKindEnum1::endless_city1, 1, 0);
    // These overwrite what StartPlayEndless has just chosen, so they must come after it and before
    // the scene is loaded.
    Phases::m_selectedPhase->m_sceneName = scene;
    Phases::m_selectedPhase->m_enemyWaves.clear();
    LoadingScene::SwitchScene(scene);
}

Siege::Siege(HeadlessHost& host, int enemyCount)
    : host_(host), hands_(host), enemyCount_(enemyCount), kinds_(AuthoredEnemyNames()) {
    const MapArea& end = LayoutOfScene(Scenes::CurrentName()).paths.front().end;
    goal_ = WayPoint({.position = end.center, .sizeX = end.size.x, .sizeZ = end.size.y});
    // Needs goal_, because it keeps only places from which the goal can be reached.
    FindOpenGround();
    SeatWholeSquad();
}

// Places that the player can see, and from which an enemy can reach him.
void Siege::FindOpenGround() {
    const NavMesh& ground = Scenes::FindFirst<NavSurface>()->mesh();
    for (int tries = 0; openGround_.size() < kPlaceCount; ++tries) {
        if (tries == 20'000) throw std::runtime_error(Scenes::CurrentName() + " has no open ground before the player");
        const Vec3 heading = AroundAxis(kUp, chance_.Float(-kWidestYaw, kWidestYaw)) * kForward;
        const std::optional<Vec3> place = ground.Nearest(heading * chance_.Float(kNearest, kFarthest), 0.1f);
        if (!place || !ground.Reaches(*place, goal_.position(), 1)) continue;

        // The line of sight ends 1.2 above the ground, so an obstacle that hides only the feet
        // does not rule a place out.
        const Vec3 sight = *place + kUp * 1.2f - kPlayerEye;
        if (Physics::CastRay({kPlayerEye, Normalized(sight)}, glm::length(sight), MaskOf({Layer::Structure}))) continue;
        openGround_.push_back(*place);
    }
}

// Those for whom the map has no post stand at the two edges of the view.
void Siege::SeatWholeSquad() {
    const auto& squad = PersistentData::itemManager->deployedSoldiers->list;
    if (squad.size() != kSquadSize) throw std::runtime_error("the squad is not whole");
    size_t seat = 0;
    for (const auto& [name, member] : squad) {
        // Skips as many members as already stand at posts. With four of them placed, the fifth
        // gets seat 5 and stands at (2.5, 0, 5), and the sixth gets seat 6 at (-2.8, 0, 5.6).
        if (seat++ < GamePlayManager::m_soldiers.size()) continue;
        Object& point = Scenes::CurrentRoot().AddChild(name);
        point.SetPosition(Vec3(seat % 2 ? 0.5f : -0.5f, 0, 1) * (2 + 0.6f * float(seat)));
        auto& post = point.Add<SoldierPoint>();
        member.m_soldier->gObject()->Instantiate(&point).Require<SoldierManager>().Init(*member.m_soldier, post);
    }
}

void Siege::Step() {
    ++frame_;
    // Set afresh in every frame, so that neither the count of enemies nor the player's wounds
    // bring the play to an end.
    GamePlayManager::phasePoints.m_remainEnemy = enemyCount_;
    PlayerHealth::instance->m_currentHealth = PlayerHealth::instance->m_healthCapacity;
    PlayerHealth::instance->m_currentArmor = kPlenty;
    ThinCrowd();
    while (std::ssize(EnemyManager::m_enemys) < enemyCount_) Spawn();
    WorkMinigun();
    host_.Step();
    // A play that has ended or runs at another time scale would give figures that mean something
    // else, so the run stops here.
    if (GamePlayManager::isGamePlayEnd || Time::scale != 1) throw std::runtime_error("the siege has been interrupted");
}

void Siege::Run(float seconds) {
    for (auto frames = std::lround(seconds / HeadlessHost::kFrameTime); frames > 0; --frames) Step();
}

// The nearest falls when it is time, and so does one who has strayed out of view.
void Siege::ThinCrowd() {
    const auto& crowd = EnemyManager::m_enemys;
    if (crowd.empty()) return;
    // On frames 45, 90 and so on the nearest falls and strays wait; on the others the first stray
    // found falls, one a frame.
    if (frame_ % kFramesPerDeath == 0) return EnemyManager::instance->GetClosestZombie()->eh->TakeDamage(kPlenty);
    const auto stray = std::ranges::find_if(crowd, [](const Ref<EnemyHealth>& enemy) { return !IsInView(*enemy); });
    if (stray != crowd.end()) (*stray)->TakeDamage(kPlenty);
}

void Siege::Spawn() {
    // Places and kinds are both taken in turn by spawned_, which is raised only when the kind is
    // picked below. The 151st enemy stands where the first did.
    const Vec3 place = openGround_[spawned_ % openGround_.size()];
    const auto path = std::make_shared<WayPoints>();
    path->m_spawnPoint = {.position = place, .yaw = YawOf(-place), .sizeX = 0, .sizeZ = 0};
    path->m_firstPoint = path->m_endPoint = goal_;

    const TemplatePtr kind = Templates::Load(EnemyManager::kEnemyFolder + kinds_[spawned_++ % kinds_.size()]);
    EnemyHealth& enemy = EnemyManager::instance->Spawn(*kind, path, 1);
    // Enough health to outlast the shooting, and exactly the damage that ThinCrowd deals, so one
    // blow from there is enough.
    enemy.currentHealth = enemy.m_maxHealth = kPlenty;
}

void Siege::WorkMinigun() {
    GamePlayManager::instance->m_playerWeaponShooting->m_equipedWeapon->play.m_ammoRemain = 100;
    hands_.HoldFire(true);
    // The drag follows a cosine with a period of about 251 frames. Its pulls to either side cancel
    // out over a period, so the aim swings without drifting away.
    hands_.Drag({0.6f * std::cos(float(frame_) * 0.025f), 0});
}

}  // namespace dusk::bench
