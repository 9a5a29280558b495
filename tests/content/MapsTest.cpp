// Holds every layout in assets/maps/ to the rules of docs/maps.md.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "content/maps/MapBuilder.h"
#include "data/phases/MapInfos.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "play/enemies/EnemyAttack.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/EnemyManager.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"

namespace dusk {
namespace {

constexpr float kGiantHeight = 2.7f;
constexpr float kWalkerHeight = 2.05f;
constexpr float kChestHeight = 1.35f;
constexpr float kArrivalDistance = 0.8f;
constexpr float kAttackRange = 2.2f;
constexpr float kStride = 0.5f;  // between the samples of a route

std::string Spot(Vec3 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.z); }

bool Sees(Vec3 from, Vec3 to) {
    // The ray ends at the target, so nothing behind it counts, and only the Structure and Floor
    // layers block it.
    return !Physics::CastRay({from, Normalized(to - from)}, glm::distance(from, to),
                             MaskOf({Layer::Structure, Layer::Floor}));
}

// Takes a point on the ground and looks at the chest above it, so cover that hides only the legs
// still leaves a walker in sight.
bool SeesWalker(Vec3 from, Vec3 feet) { return Sees(from, feet + kUp * kChestHeight); }

// The corners, the middles of the edges and the centre.
std::vector<Vec3> PointsOf(const MapArea& area) {
    // An area's size.y runs along z. A centre of (10, 0, 20) with a size of (4, 2) gives x of 8,
    // 10 and 12 and z of 19, 20 and 21.
    std::vector<Vec3> points;
    for (const float x : {-0.5f, 0.0f, 0.5f}) {
        for (const float z : {-0.5f, 0.0f, 0.5f})
            points.push_back(area.center + Vec3(x * area.size.x, 0, z * area.size.y));
    }
    return points;
}

std::vector<MapArea> BoxesOf(const MapPath& path) {
    std::vector<MapArea> boxes{path.spawn};
    boxes.insert(boxes.end(), path.waypoints.begin(), path.waypoints.end());
    boxes.push_back(path.end);
    return boxes;
}

// Builds one map's scene for each test and measures its layout against the navigation mesh and the
// colliders that come out of it. The checks of a single path are static; those that compare paths
// with aims or posts need the whole layout.
class Maps : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    Maps() : EngineTest({.width = 160, .height = 90}) {}

    void SetUp() override {
        const std::string scene = layout.scenes.rbegin()->first;
        Scenes::Register(scene, [scene](Object& root) { BuildMap(root, scene); });
        Scenes::Load(scene);
        host.Run(0.05f);
    }

    static const NavMesh& Mesh() { return Scenes::FindFirst<NavSurface>()->mesh(); }

    // Points a stride apart along the walk through the middles of the path's boxes.
    static std::vector<Vec3> RouteOf(const MapPath& path) {
        std::vector<Vec3> route{path.spawn.center};
        for (const MapArea& box : BoxesOf(path)) {
            for (const Vec3& corner : Mesh().FindPath(route.back(), box.center)) {
                // A corner 1.2 m off adds samples at 0.5 and 1.0 m; the 0.2 m left over are not
                // walked, and the next leg starts from the last sample. Each sample therefore
                // stands for one stride, and the checks turn a count of samples into metres by
                // multiplying by kStride.
                while (glm::distance(route.back(), corner) >= kStride) {
                    route.push_back(route.back() + Normalized(corner - route.back()) * kStride);
                }
            }
        }
        return route;
    }

    static void CheckBoxes(const MapPath& path) {
        for (const MapArea& box : BoxesOf(path)) {
            const auto points = PointsOf(box);
            const auto cutOff =
                std::ranges::find_if(points, [&](Vec3 point) { return !Mesh().Reaches(path.end.center, point); });
            // The message is only built when the expectation fails, so cutOff is not dereferenced
            // at the end of the list. The other checks here that stream an iterator's point rely
            // on the same.
            EXPECT_TRUE(cutOff == points.end()) << "nobody can walk to " << Spot(*cutOff);
        }
        // An enemy that stops 0.8 m short of its point must still have the defence point within
        // its 2.2 m, which leaves the end box 1.4 m: a corner 1.3 m away passes with 2.1.
        for (const Vec3& point : PointsOf(path.end))
            EXPECT_LT(glm::distance(point, kDefensePoint) + kArrivalDistance, kAttackRange);

        const float height = path.allowsGiants ? kGiantHeight : kWalkerHeight;
        // Grows the box by 0.5 m in all, a quarter of a metre on each side, so points just outside
        // it must be hidden as well.
        const auto points = PointsOf({path.spawn.center, path.spawn.size + 0.5f});
        const auto seen = std::ranges::find_if(points, [&](Vec3 point) {
            return Sees(kPlayerEye, point + kUp * height) || SeesWalker(kPlayerEye, point);
        });
        EXPECT_TRUE(seen == points.end()) << "the player sees the spawn box at " << Spot(*seen);
    }

    static void CheckRoute(const MapPath& path) {
        const std::vector<Vec3> route = RouteOf(path);
        const auto inSight = [](Vec3 point) { return SeesWalker(kPlayerEye, point); };
        const auto firstSeen = std::ranges::find_if(route, inSight);
        // In samples: 24 to 90 for the whole route, at most 18 before the first in sight, and at
        // least 18 in sight. If none is in sight, firstSeen is the end and the whole length counts
        // as hidden.
        EXPECT_THAT(float(route.size()) * kStride, testing::AllOf(testing::Ge(12), testing::Le(45))) << "its length";
        EXPECT_LE(float(firstSeen - route.begin()) * kStride, 9) << "metres before it comes into sight";
        EXPECT_GE(float(std::ranges::count_if(route, inSight)) * kStride, 9) << "metres in sight";
        EXPECT_TRUE(inSight(path.waypoints[0].center)) << "the first waypoint is hidden";

        // Starts at the first point in sight, so a path may begin behind the player as long as it
        // is hidden there. Yaw is in degrees from straight ahead.
        const auto behind =
            std::find_if(firstSeen, route.end(), [](Vec3 point) { return std::abs(YawOf(point)) > 90; });
        EXPECT_TRUE(behind == route.end()) << "it goes behind the player at " << Spot(*behind);
        // The ray climbs from 1.5 m to the giant's full 2.7 m, so it tells of what hangs overhead
        // and not of what lies low beside the route.
        const auto low = std::ranges::find_if(
            route, [](Vec3 point) { return !Sees(point + kUp * 1.5f, point + kUp * kGiantHeight); });
        EXPECT_TRUE(!path.allowsGiants || low == route.end()) << "a giant has no headroom at " << Spot(*low);
    }

    void CheckAims() const {
        // An aim of 30 faces a first waypoint at 45 degrees, being 15 off, but not one at 50,
        // since 20 is already too much. It is tried both ways: a path without an aim fails, and so
        // does an aim without a path.
        const auto faces = [](float aim, const MapPath& path) {
            return std::abs(aim - YawOf(path.waypoints[0].center)) < 20;
        };
        for (const MapPath& path : layout.paths) {
            EXPECT_TRUE(std::ranges::any_of(layout.aims, [&](float aim) { return faces(aim, path); }))
                << "no aim faces " << path.name << ", at " << YawOf(path.waypoints[0].center);
        }
        for (const float aim : layout.aims) {
            EXPECT_TRUE(std::ranges::any_of(layout.paths, [&](const MapPath& path) { return faces(aim, path); }))
                << "no path lies at the aim " << aim;
        }
    }

    void CheckSquadMember(const MapPost& post) const {
        SCOPED_TRACE("the squad member at " + Spot(post.position));
        // Half the angle that a body reaching 0.45 m to either side takes up as seen from the
        // origin: about 5.1 degrees at 5 m, and less farther out.
        const float ownWidth = glm::degrees(std::atan2(0.45f, glm::length(post.position)));
        size_t covered = 0;
        for (const MapPath& path : layout.paths) {
            const std::vector<Vec3> route = RouteOf(path);
            // The member hides a sample if the player would see it, it lies within that angle, and
            // it is farther off than the member or less than a metre nearer.
            const auto hidden = std::ranges::find_if(route, [&](Vec3 point) {
                return std::abs(YawOf(point) - YawOf(post.position)) < ownWidth && SeesWalker(kPlayerEye, point) &&
                       glm::length(point) > glm::length(post.position) - 1;
            });
            EXPECT_TRUE(hidden == route.end()) << "hides " << path.name << " at " << Spot(*hidden);
            const auto seen =
                std::ranges::count_if(route, [&](Vec3 point) { return SeesWalker(post.position + kUp * 1.3f, point); });
            // A path counts once 12 of its samples, 6 m, are in sight from 1.3 m above the post.
            covered += float(seen) * kStride >= 6;
        }
        // Two thirds of the paths, without a division that would round down: with 4 paths, 2 fail
        // by 6 against 8 and 3 pass.
        EXPECT_GE(covered * 3, layout.paths.size() * 2) << "sees only " << covered << " paths";
    }

    const MapLayout& layout = LayoutOf(GetParam());
};

TEST_P(Maps, KeepTheRulesOfTheFight) {
    for (const MapPath& path : layout.paths) {
        SCOPED_TRACE("the path " + path.name);
        CheckBoxes(path);
        CheckRoute(path);
    }
    CheckAims();
    for (const MapPost& post : layout.squad) CheckSquadMember(post);
    EXPECT_THAT(layout.squad.size(), testing::AllOf(testing::Ge(2), testing::Le(6)));
    EXPECT_GE(layout.longGroups.size(), layout.shortGroups.size());
}

TEST_P(Maps, KeepTheBudgetInEveryDirection) {
    Object& eye = Build([](Object& object) { object.Add<Camera>().fieldOfView = 40; });
    eye.SetPosition(kPlayerEye);
    for (const float yaw : {-90.0f, -45.0f, 0.0f, 45.0f, 90.0f}) {
        eye.SetLocalEuler({0, yaw, 0});
        host.Draw();
        // The lower limit keeps an empty picture from passing as a cheap one.
        EXPECT_THAT(Graphics::statistics.triangles, testing::AllOf(testing::Gt(500), testing::Le(70'000)))
            << "at " << yaw;
        EXPECT_LE(Graphics::statistics.drawCalls, 110) << "at " << yaw;
    }
}

// The map's name becomes the end of the test's name, where GoogleTest takes only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Every, Maps, testing::ValuesIn(MapNames()), [](const auto& map) { return map.param; });

class MapsInPlay : public PlayTest, public testing::WithParamInterface<std::string> {
protected:
    // The first phase on the map that lends no squad, who would shoot the enemies.
    static std::string FirstPhaseOn(const std::string& map) {
        for (const auto& [weekKey, week] : Phases::cates1) {
            for (const auto& [key, phase] : week->m_phases) {
                if (phase->sceneInfo->m_name == map && !phase->m_isTutorial && phase->m_survivalTime == 0) return key;
            }
        }
        // No phase qualifies: one of these is started instead, and the test asserts that it is on
        // the map it asked for.
        return map == "Airport1_a" ? "airport 1" : "city 1";
    }

    // Sends one down each path that admits it, and removes each as it strikes, to make room for the next.
    void ExpectAllToStrike(const std::string& kind, bool WayPoints::*admits) {
        const SceneInfo& map = *Phases::m_selectedPhase->sceneInfo;
        std::map<std::string, Ref<EnemyHealth>> walking;
        for (const PointType set : {PointType::full, PointType::basics, PointType::shorts, PointType::longs}) {
            for (const SceneInfo::GroupPtr& group : map.GroupsOf(set)) {
                for (const auto& path : group->wayPoints) {
                    // Several groups may share a path, so a name already walking is passed over. A
                    // null admits lets in each path.
                    if (walking.contains(path->name) || (admits && !(*path.*admits))) continue;
                    walking[path->name] =
                        EnemyManager::instance->Spawn(*Templates::Load(EnemyManager::kEnemyFolder + kind), path, 1);
                }
            }
        }
        // Destroys the enemy as it answers true, so that erase_if drops the entry in the same
        // call.
        const auto hasStruck = [](const auto& entry) {
            Object& enemy = entry.second->object();
            if (!enemy.Require<EnemyAttack>().m_isAttacking) return false;
            enemy.Destroy();
            return true;
        };
        // The condition holds only in a call that removes the last walker. With none to begin with
        // it could not come true, so the limit is 0 in place of 90.
        host.RunUntil([&] { return std::erase_if(walking, hasStruck) > 0 && walking.empty(); },
                      walking.empty() ? 0 : 90);
        for (const auto& [path, enemy] : walking) {
            ADD_FAILURE() << kind << " is stuck on " << path << " at " << Spot(enemy->object().position());
        }
    }
};

TEST_P(MapsInPlay, EveryKindArrivesAndStrikesOnEveryPath) {
    Do("start " + FirstPhaseOn(GetParam()) + "\nwait 0.2");
    ASSERT_EQ(Phases::m_selectedPhase->sceneInfo->m_name, GetParam());
    EnemyManager::instance->StopRoutines();
    MakeUnkillable();
    ExpectAllToStrike("Normal_man_ZombieAA_v01_Parts", nullptr);
    ExpectAllToStrike("Giant_ZombieABv1_Parts", &WayPoints::m_isGiant);
    ExpectAllToStrike("DobermanZombie1", &WayPoints::m_isDog);
}

INSTANTIATE_TEST_SUITE_P(Every, MapsInPlay, testing::ValuesIn(MapNames()), [](const auto& map) { return map.param; });

using MapsOfTheGame = PlayTest;

TEST_F(MapsOfTheGame, ACrowdStaysWhereThePlayerCanTurnToIt) {
    Do("start Cate1_d_1\nwait 0.2");
    EnemyManager::instance->StopRoutines();
    MakeUnkillable();
    const SceneInfo::Groups& groups = Phases::m_selectedPhase->sceneInfo->m_enemyPointFullGroups;
    const TemplatePtr runner = Templates::Load(EnemyManager::kEnemyFolder + std::string("Fast_Zombie1_1"));
    for (size_t i = 0; i < EnemyManager::kCrowdLimit; ++i) {
        // Runners go round the groups: with 11 groups the twelfth, i = 11, starts in the first
        // again.
        EnemyManager::instance->Spawn(*runner, groups[i % groups.size()]->wayPoints[0], 1);
        host.Run(0.3f);
    }
    host.Run(40);
    for (const Ref<EnemyHealth>& enemy : EnemyManager::m_enemys) {
        EXPECT_LE(std::abs(YawOf(enemy->object().position())), 90) << Spot(enemy->object().position());
    }
}

TEST_F(MapsOfTheGame, AreThoseThatThePhasesNeed) {
    // These two are asked for whether or not a phase uses them. Scenes beyond the needed ones are
    // allowed.
    std::set<std::string> needed{"ApocalypticCity1_f_sunset", "Airport1_a_day"};
    for (const auto& [weekKey, week] : Phases::cates1) {
        for (const auto& [key, phase] : week->m_phases) needed.insert(phase->m_sceneName);
    }
    EXPECT_THAT(PlaySceneNames(), testing::IsSupersetOf(needed));

    const struct {
        const char* map;
        size_t full, basic, shorts, longs, seats;
    } demands[] = {
        {"ApocalypticCity1_b", 1, 1, 1, 0, 4},  // the tutorial, and the bonus phase that lends four members
        {"ApocalypticCity1_f", 10, 6, 5, 3, 6},
        {"Airport1_a", 11, 6, 6, 4, 6},
    };
    for (const auto& least : demands) {
        SCOPED_TRACE(least.map);
        const SceneInfo& map = *MapInfos::current->GetSceneInfo(least.map);
        EXPECT_GE(map.m_enemyPointFullGroups.size(), least.full);
        EXPECT_GE(map.m_enemyPointBasicGroups.size(), least.basic);
        EXPECT_GE(map.m_enemyPointShortGroups1.size(), least.shorts);
        EXPECT_GE(map.m_enemyPointLongGroups1.size(), least.longs);
        // One soldier point is not counted as a seat, so 6 seats take 7 points.
        EXPECT_GE(map.m_soldierPoints.size() - 1, least.seats);
    }
}

using MapFiles = EngineTest;

TEST_F(MapFiles, AMistakeIsReportedWithItsFileAndEntry) {
    const struct {
        const char *pointer, *value, *report;
    } mistakes[] = {
        {"/scenery/wrecks/1", R"(["spaceship", 0, 0, 0])", "scenery > wrecks[1]: there is no prop \"spaceship\""},
        {"/scenery/wrecks/1", R"(["car", 0, 0])", "wrecks[1]: expected 4 values"},
        {"/scenery/wrecks/1", R"(["car", 0, 0, 0, {"tnit": "#ffffff"}])", "wrecks[1] > tnit: there is no such setting"},
        {"/scenery/wrecks/1", R"(["car", 0, 0, 0, {"tint": "red"}])", "wrecks[1] > tint: expected a colour"},
        {"/scenery/wrecks/1", R"(["row", [0], 0, 0, 9, 9])", "wrecks[1][1][0]: expected a number of at least"},
        {"/scenery/ground/0/1", R"("lava")", "ground[0][1]: there is no surface \"lava\""},
        {"/paths/bus/spawn", "[900, 0]", "paths > bus > spawn: lies outside"},
        {"/paths/bus/via", "[]", "paths > bus: \"via\" needs at least one point"},
        {"/groups/basic/0", R"("sewer")", "groups > basic[0]: there is no path \"sewer\""},
        {"/groups/full", "[]", "groups > full: a set needs at least one group"},
        {"/times/noon", "{}", "times > noon: the times are"},
    };
    const std::string file = Paths::DataDir() + "/Broken.json";
    for (const auto& [pointer, value, report] : mistakes) {
        nlohmann::json document = ReadJsonAsset("maps/ApocalypticCity1_a.json");
        // Through a JSON pointer, operator[] replaces the entry that is there or adds one that is
        // not.
        document[nlohmann::json::json_pointer(pointer)] = nlohmann::json::parse(value);
        // The stream is a temporary: it closes at the end of this statement, so ReadLayout finds
        // the whole document on disk.
        std::ofstream(file) << document;
        EXPECT_THAT([&] { ReadLayout(file); }, testing::ThrowsMessage<FatalError>(testing::AllOf(
                                                   testing::HasSubstr("Broken.json"), testing::HasSubstr(report))));
    }
}

}  // namespace
}  // namespace dusk
