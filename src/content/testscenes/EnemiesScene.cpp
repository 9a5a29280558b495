/*
 * Builds a yard in which one enemy of each authored kind stands in a row before the camera, under
 * a panel of buttons for their animations. BuildEnemiesScene sets the static state of
 * GamePlayManager first, then lays the yard, path and camera, and only then instantiates the
 * enemies. The effects object and the button panel come last. The buttons get names and captions
 * here but empty callbacks, so a changed name is a change of behaviour for whatever looks them up.
 */
#include "content/screens/kit/Basics.h"
#include "content/templates/Definitions.h"
#include "content/templates/Effects.h"
#include "content/testscenes/Builders.h"
#include "content/testscenes/Workbench.h"
#include "platform/ui/Canvas.h"
#include "play/debug/EnemyTest1.h"
#include "play/debug/TestEnemyEffect.h"
#include "play/enemies/EnemyManager.h"
#include "play/enemies/ScenePath.h"
#include "play/session/GamePlayManager.h"

namespace dusk {
namespace {

using namespace ui;
using namespace workbench;

const Vec3 kGoal{0, 0, 3.5f};

// Across the yard and back first, so that there is time to watch them walk.
void AddTestPath(Object& sceneInfo) {
    // The depth runs from 9 out to 15, back to 8 and on to the goal at 3.5. The yard must already
    // hold SoldierPoints/DefensePoint, which is moved to the same goal so that the path ends where
    // the defence stands.
    const auto path = std::make_shared<WayPoints>();
    path->m_firstPoint = WayPoint({.position = {0, 0, 9}, .sizeX = 10});
    path->m_wayPoints = {WayPoint({.position = {0, 0, 15}, .sizeX = 10}),
                         WayPoint({.position = {0, 0, 8}, .sizeX = 8})};
    path->m_endPoint = WayPoint({.position = kGoal});
    sceneInfo.AddChild("EnemyPonits").AddChild("EnemyPoints0").Add<ScenePath>().wayPoints = path;
    sceneInfo.Child("SoldierPoints/DefensePoint").SetPosition(kGoal);
}

void AddOneOfEachEnemy(Object& root) {
    constexpr float kSpacing = 1.15f;
    const std::vector<std::string> names = AuthoredEnemyNames();
    // Centres the row on x = 0: five names would start at -1.15 * 4 / 2 = -2.3 and end at 2.3.
    Vec3 position{-kSpacing * float(names.size() - 1) / 2, 0, 12};
    for (const std::string& name : names) {
        Templates::Load(EnemyManager::kEnemyFolder + name)->Instantiate(position, AroundAxis(kUp, 180), &root);
        position.x += kSpacing;
    }
}

void AddControls(Object& canvas) {
    Object& panel = AddPanel(canvas, "Controls", At(kTop, {0, -12}, {1010, 140}));
    panel.Add<EnemyTest1>();
    // Seven cells of 132 and six gaps of 8 take 972 of the 974 inside the margins. The thirteen
    // buttons fill two rows, 104 high, which is all that a panel of 140 leaves.
    Object& grid = AddGrid(panel, "Buttons", Fill(18), 7, {132, 48}, 8);
    const auto addKinds = [&grid](const std::string& name, int count) {
        for (int kind = 1; kind <= count; ++kind) {
            AddAction(grid, "btn" + name + std::to_string(kind), name + " " + std::to_string(kind), {}, 132);
        }
    };
    addKinds("Walk", 6);
    AddAction(grid, "btnStart", "Start", {}, 132);
    addKinds("Attack", 2);
    addKinds("Death", 3);
    AddAction(grid, "btnStop", "Stop", {}, 132);
}

}  // namespace

void BuildEnemiesScene(Object& root) {
    GamePlayManager::isGamePlayEnd = false;  // as an earlier play left it, it would freeze them
    GamePlayManager::m_canvasEnemy = AddCanvas(root, "CanvasEnemy", kWorldOrder).Require<Canvas>();
    AddTestPath(AddYard(root, "day").sceneInfo);
    AddCamera(root, {0, 1.9f, -0.5f}, {0, 1.4f, 10}).fieldOfView = 34;
    AddOneOfEachEnemy(root);

    auto& effects = root.AddChild("Effects").Add<TestEnemyEffect>();
    effects.m_hitParticles = Effects::BodyHit();
    effects.m_hitParticlesHeadShot = Effects::HeadHit();
    AddControls(AddCanvas(root, "Canvas"));
}

}  // namespace dusk
