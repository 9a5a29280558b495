/*
 * Turns a MapLayout into the SceneInfo descriptions with their spawn paths and soldier points, and
 * into the object tree of a play scene. BuildMap finds the layout that has the scene's name, takes
 * that scene's mood, and adds sky, navigation, scenery, colliders, lights and points below the
 * root. Groups refer to paths by index, so a path is described once per map and shared. The
 * navigation mesh is kept between calls for as long as the map's name stays the same.
 */
#include "content/maps/MapBuilder.h"

#include <fmt/core.h>

#include "content/maps/SlabMesh.h"
#include "content/templates/Effects.h"
#include "data/phases/SceneInfo.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/render/Light.h"
#include "platform/render/Model.h"
#include "platform/render/Scenery.h"
#include "platform/render/Srgb.h"

namespace dusk {
namespace {

// Keeps a crowd from shoving anyone through the barricade, while the end boxes stay on the navigation mesh.
const MapBox kPostCore{{0, 0.75f, 0.2f}, {0.6f, 1.5f, 1.6f}, {}};
// Keeps it from spilling round the barricade too, to strike from where the player cannot turn.
const MapBox kPostRear{{0, 0.75f, -1.2f}, {6, 1.5f, 2.4f}, {}};
const Vec3 kSquadMemberSize{0.5f, 1.5f, 0.5f};

// An area's size is a Vec2 over the ground, so its y is the extent along z.
PathBox BoxOf(const MapArea& area) { return {.position = area.center, .sizeX = area.size.x, .sizeZ = area.size.y}; }

std::shared_ptr<const WayPoints> DescribePath(const MapPath& path) {
    const auto way = std::make_shared<WayPoints>();
    way->name = path.name;
    way->m_spawnPoint = BoxOf(path.spawn);
    // The first waypoint is stored apart from the others: three of them give m_firstPoint and two
    // entries in m_wayPoints. front() needs at least one, which ReadPath insists on.
    way->m_firstPoint = WayPoint(BoxOf(path.waypoints.front()));
    for (size_t i = 1; i < path.waypoints.size(); ++i) way->m_wayPoints.emplace_back(BoxOf(path.waypoints[i]));
    way->m_endPoint = WayPoint(BoxOf(path.end));
    way->m_isDog = path.allowsDogs;
    way->m_isGiant = path.allowsGiants;
    return way;
}

std::shared_ptr<const SceneInfo> Describe(const MapLayout& layout) {
    std::vector<std::shared_ptr<const WayPoints>> ways;
    std::ranges::transform(layout.paths, std::back_inserter(ways), DescribePath);
    const auto describeSet = [&](const MapGroups& groups) {
        SceneInfo::Groups described;
        for (const std::vector<size_t>& paths : groups) {
            const auto group = std::make_shared<SceneInfo::EnemyPointGroup>();
            // Groups that list the same path get the same WayPoints object, picked by its index in
            // the layout's paths.
            for (const size_t path : paths) group->wayPoints.push_back(ways[path]);
            described.push_back(group);
        }
        return described;
    };

    const auto info = std::make_shared<SceneInfo>();
    info->m_name = layout.name;
    // Slot 0 is the origin, where the player stands, so the squad's posts start at slot 1.
    info->m_soldierPoints.emplace_back(0);
    for (const MapPost& post : layout.squad) info->m_soldierPoints.push_back(post.position);
    info->m_enemyPointFullGroups = describeSet(layout.fullGroups);
    info->m_enemyPointBasicGroups = describeSet(layout.basicGroups);
    info->m_enemyPointShortGroups1 = describeSet(layout.shortGroups);
    info->m_enemyPointLongGroups1 = describeSet(layout.longGroups);
    return info;
}

// A tint colours a prop's ".tinted" part, or all of a prop that has none.
void AddProp(Scenery& scenery, const MapProp& prop) {
    const Model& kit = Model::Load("models/kits/" + prop.kit + ".glb");
    const std::string tintedPart = prop.name + ".tinted";
    const bool hasTintedPart = kit.FindNode(tintedPart) != nullptr;
    const Vec3 tint = ToLinear(prop.tint);
    if (hasTintedPart) scenery.Add(kit, tintedPart, prop.place, tint);
    // A prop may consist of its tinted part alone, and then nothing more is added. If it has both,
    // the plain part gets white and only the other takes the tint.
    if (!hasTintedPart || kit.FindNode(prop.name))
        scenery.Add(kit, prop.name, prop.place, hasTintedPart ? Vec3(1) : tint);
}

void AddProps(Scenery& scenery, const MapLayout& layout, bool decor) {
    for (const MapProp& prop : layout.props) {
        if (prop.isDecor == decor) AddProp(scenery, prop);
    }
}

Object& AddAt(Object& parent, std::string name, Vec3 position, Quat rotation = {}) {
    Object& child = parent.AddChild(std::move(name));
    child.SetLocalPlace(position, rotation, Vec3(1));
    return child;
}

void AddLamps(Object& parent, const MapLayout& layout, float strength) {
    // A mood whose lamps are at 0, as in the day preset, gets no lamp objects at all.
    if (strength <= 0) return;
    for (const MapLamp& lamp : layout.lamps) {
        Light& light = AddAt(parent, "Lamp", lamp.position).Add<Light>();
        light.kind = Light::Kind::Lamp;
        light.color = lamp.color;
        light.intensity = lamp.power * strength;
        light.range = lamp.range;
        // The glare follows the strength and the beam its square: at 0.6 a halo of 1 becomes 1.2,
        // while a beam of 1 drops to 0.36.
        light.halo = lamp.halo * 2 * strength;
        light.beam = lamp.beam * strength * strength;
    }
}

void AddFires(Object& parent, const MapLayout& layout, float lampStrength) {
    // A fire's light is weak against the sun, but never out.
    const float strength = Lerp(0.3f, 0.8f, lampStrength);
    for (const MapPlume& fire : layout.fires) {
        // AddFire brings a light with its own values, so these are scaled and not replaced: by 0.3
        // when the lamps are at 0, by 0.6 at 0.6 and by 0.8 at 1.
        Light& light = *Effects::AddFire(parent, fire.position, fire.size).GetInChildren<Light>();
        light.intensity *= strength;
        light.halo *= strength;
    }
}

void AddColliders(Object& parent, const MapLayout& layout) {
    for (const auto& [box, kind] : layout.colliders) {
        // Fences have no collider here. They act only through the navigation mesh, which NavMeshOf
        // builds from every collider of the layout.
        if (kind == MapCollider::Kind::fence) continue;
        const bool isFloor = kind == MapCollider::Kind::floor;
        Object& object = AddAt(parent, isFloor ? "Floor" : "Structure", box.center, box.rotation);
        object.layer = isFloor ? Layer::Floor : Layer::Structure;
        object.Add<Collider>(Shape::Box(box.size));
    }
}

// Only the last map's mesh is kept, so that playing it again bakes nothing and a tour of the maps holds one.
std::shared_ptr<const NavMesh> NavMeshOf(const MapLayout& layout) {
    static std::string baked;
    static std::shared_ptr<const NavMesh> mesh;
    // The name is the only key, so two different layouts must not share one.
    if (mesh && baked == layout.name) return mesh;
    // Lets go of the old mesh before the next is built, so that this function never holds both.
    mesh.reset();
    baked = layout.name;

    TriangleMesh geometry;
    for (const auto& [box, kind] : layout.colliders) geometry.AddBox(box.center, box.size, box.rotation);
    for (const MapBox& box : {kPostCore, kPostRear}) geometry.AddBox(box.center, box.size);
    // A post's position is on the ground, so the box is raised by half its height: on a floor at 0
    // its centre is at 0.75.
    for (const MapPost& post : layout.squad)
        geometry.AddBox(post.position + kUp * kSquadMemberSize.y / 2.0f, kSquadMemberSize);
    mesh = std::make_shared<NavMesh>(geometry, NavMeshSettings{.area = layout.walkable});
    return mesh;
}

std::vector<Object*> AddPoints(Object& parent, const MapLayout& layout) {
    AddAt(parent, "DefensePoint", kDefensePoint);
    AddAt(parent, "Point1", Vec3(0));
    std::vector<Object*> squad;
    for (const MapPost& post : layout.squad) {
        // "Point1" is taken by the player, so the first post becomes "Point2": the list is still
        // empty and 0 + 2 is 2.
        squad.push_back(
            &AddAt(parent, fmt::format("Point{}", squad.size() + 2), post.position, AroundAxis(kUp, post.yaw)));
    }
    return squad;
}

}  // namespace

std::vector<std::shared_ptr<const SceneInfo>> DescribeMaps() {
    std::vector<std::shared_ptr<const SceneInfo>> infos;
    for (const std::string& name : MapNames()) infos.push_back(Describe(LayoutOf(name)));
    return infos;
}

std::vector<std::string> PlaySceneNames() {
    std::vector<std::string> names;
    for (const std::string& map : MapNames()) {
        for (const auto& [scene, mood] : LayoutOf(map).scenes) names.push_back(scene);
    }
    return names;
}

const MapLayout& LayoutOfScene(const std::string& sceneName) {
    for (const std::string& map : MapNames()) {
        // The prefix is tested first because LayoutOf reads a map's file on first use, and this
        // spares the maps that cannot match. The prefix alone would not do: a scene of "Map10"
        // also starts with "Map1".
        if (sceneName.starts_with(map) && LayoutOf(map).scenes.contains(sceneName)) return LayoutOf(map);
    }
    throw FatalError("No map in assets/maps has the scene \"" + sceneName + "\"");
}

BuiltMap BuildMap(Object& root, const std::string& sceneName) {
    return BuildMap(root, LayoutOfScene(sceneName), sceneName);
}

BuiltMap BuildMap(Object& root, const MapLayout& layout, const std::string& sceneName) {
    // The scene must be one of the layout's own, or at() throws. The overload above ensures that;
    // a caller with its own layout has to do so itself.
    const MapMood& mood = layout.scenes.at(sceneName);

    Object& map = root.AddChild("Map");
    map.Add<Environment>().atmosphere = mood.atmosphere;
    map.Add<NavSurface>(NavMeshOf(layout));
    Scenery& scenery = map.Add<Scenery>();
    scenery.Add({.mesh = MakeSlabMesh(layout)});
    AddProps(scenery, layout, false);
    // Decor props and smoke columns both go below this object, so hiding it removes them together
    // and leaves lamps and fires alone.
    Object& decoration = map.AddChild("Decoration");
    AddProps(decoration.Add<Scenery>(), layout, true);
    AddColliders(map.AddChild("Colliders"), layout);

    Object& lights = map.AddChild("Lights");
    AddLamps(lights, layout, mood.lamps);
    AddFires(lights, layout, mood.lamps);
    for (const MapPlume& smoke : layout.smokes) Effects::AddSmokeColumn(decoration, smoke.position, smoke.size);

    Object& sceneInfo = root.AddChild("SceneInfo");
    // The result refers to the layout and does not copy it, so the layout must outlive it. Those
    // from LayoutOf last until the program ends.
    return {layout, sceneInfo, AddPoints(sceneInfo.AddChild("SoldierPoints"), layout), decoration};
}

}  // namespace dusk
