/*
 * Reads a map's JSON file into a MapLayout and keeps one for each map name asked for. ReadLayout
 * checks the top keys, then reads the moods, the scenery and last the fight, because posts and
 * path points take their height from the floor colliders that the scenery adds. Within the fight,
 * the walkable area comes before the points tested against it, and the paths before the groups
 * that name them. Mistakes found in the values go through LayoutEntry::Fail, which throws.
 */
#include "content/maps/MapLayout.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "content/maps/LayoutEntry.h"
#include "content/maps/SceneryReader.h"
#include "platform/core/Paths.h"

namespace dusk {
namespace {

const Vec2 kSpawnSize{1.6f, 1.6f};
const Vec2 kWaypointSize{1.6f, 1.6f};
// Small and close, so that an enemy who stops short of it is still within reach of the defence point.
const Vec2 kEndSize{0.2f, 0.2f};
// How far a path's end lies from the defence point, towards the last waypoint.
constexpr float kEndDistance = 1.2f;

// The second value is the mood's lamp strength: none by day, 0.6 at sunset, full at night and
// indoors.
MapMood PresetMood(const std::string& time, const LayoutEntry& entry) {
    if (time == "day") return {Atmosphere::Day(), 0};
    if (time == "sunset") return {Atmosphere::Sunset(), 0.6f};
    if (time == "night") return {Atmosphere::Night(), 1};
    if (time == "indoors") return {Atmosphere::Indoors(), 1};
    entry.Fail("the times are day, sunset, night and indoors");
}

MapMood ReadMood(const std::string& time, const LayoutEntry& changes) {
    using Air = Atmosphere;
    // Maps a setting's name to the member it changes, so a further plain number needs only an
    // entry here.
    static const std::map<std::string, float Air::*> numbers = {
        {"sunYaw", &Air::sunYaw},       {"sunElevation", &Air::sunElevation}, {"fogDistance", &Air::fogDistance},
        {"fogHeight", &Air::fogHeight}, {"cloudCover", &Air::cloudCover},     {"fillLight", &Air::fillLight}};
    // Lights and colours are both kept as Vec3 but written differently: a light is a list of three
    // numbers that may exceed 1, a colour is a "#rrggbb" text.
    static const std::map<std::string, Vec3 Air::*> lights = {
        {"sunLight", &Air::sunLight}, {"skyLight", &Air::skyLight}, {"groundLight", &Air::groundLight}};
    static const std::map<std::string, Vec3 Air::*> colors = {
        {"fogColor", &Air::fogColor}, {"fogSunColor", &Air::fogSunColor}, {"zenithColor", &Air::zenithColor}};

    MapMood mood = PresetMood(time, changes);
    // The changes are laid over the preset, so an empty object leaves it as it is.
    for (const auto& [key, value] : changes.Members()) {
        if (numbers.contains(key)) {
            mood.atmosphere.*numbers.at(key) = value.Number();
        } else if (lights.contains(key)) {
            mood.atmosphere.*lights.at(key) = value.Triple();
        } else if (colors.contains(key)) {
            mood.atmosphere.*colors.at(key) = value.Colour();
        } else if (key == "lamps") {
            // Number() and not Positive(), so that 0 can turn the lamps off.
            mood.lamps = value.Number();
        } else {
            value.Fail("there is no such setting here");
        }
    }
    return mood;
}

Vec3 ReadGroundPoint(const LayoutEntry& entry, const MapLayout& layout) {
    const float x = entry.At(0).Number();
    const float z = entry.At(1).Number();
    if (!layout.walkable.Contains({x, z})) entry.Fail("lies outside \"walkable\"");
    return {x, layout.GroundAt(x, z), z};
}

MapArea ReadArea(const LayoutEntry& entry, const MapLayout& layout, Vec2 size) {
    // Two values keep the default size. A third calls for a fourth, as At(3) fails without it.
    if (entry.Items().size() > 2) size = {entry.At(2).Positive(), entry.At(3).Positive()};
    return {ReadGroundPoint(entry, layout), size};
}

MapPath ReadPath(const std::string& name, const LayoutEntry& entry, const MapLayout& layout) {
    entry.AllowOnly({"spawn", "via", "dogs", "giants"});
    MapPath path;
    path.name = name;
    path.spawn = ReadArea(entry.Get("spawn"), layout, kSpawnSize);
    for (const LayoutEntry& point : entry.Get("via").Items()) {
        path.waypoints.push_back(ReadArea(point, layout, kWaypointSize));
    }
    if (path.waypoints.empty()) entry.Fail("\"via\" needs at least one point");

    // The direction is level. With the last waypoint straight ahead on +z, the end comes to z =
    // 0.85 + 1.2 = 2.05.
    const Vec3 approach = Normalized(Horizontal(path.waypoints.back().center - kDefensePoint));
    path.end = {kDefensePoint + approach * kEndDistance, kEndSize};
    path.allowsDogs = entry.FlagOr("dogs", true);
    path.allowsGiants = entry.FlagOr("giants", true);
    return path;
}

size_t PathIndex(const LayoutEntry& name, const MapLayout& layout) {
    const auto found = std::ranges::find(layout.paths, name.Text(), &MapPath::name);
    if (found == layout.paths.end()) name.Fail("there is no path \"" + name.Text() + "\"");
    // Groups keep this index and not the name, so the order of layout.paths must not change once
    // groups are read.
    return size_t(found - layout.paths.begin());
}

MapGroups ReadGroups(const LayoutEntry& entry, const MapLayout& layout) {
    MapGroups groups;
    for (const LayoutEntry& group : entry.Items()) {
        std::vector<size_t>& paths = groups.emplace_back();
        // A bare name counts as a group of one: "a" and ["a"] give the same.
        for (const LayoutEntry& name : group.isText() ? std::vector{group} : group.Items()) {
            paths.push_back(PathIndex(name, layout));
        }
        if (paths.empty()) group.Fail("a group needs at least one path");
    }
    if (groups.empty()) entry.Fail("a set needs at least one group");
    return groups;
}

void ReadFight(const LayoutEntry& file, MapLayout& layout) {
    const LayoutEntry walkable = file.Get("walkable");
    const Vec2 corner(walkable.At(0).Number(), walkable.At(1).Number());
    // The file gives two corners but Rect takes a corner and an extent: [-10, -2, 10, 40] becomes
    // -10, -2, 20 wide and 42 deep.
    layout.walkable = {corner.x, corner.y, walkable.At(2).Number() - corner.x, walkable.At(3).Number() - corner.y};

    for (const LayoutEntry& post : file.Get("squad").Items()) {
        layout.squad.push_back({ReadGroundPoint(post, layout), post.At(2).Number()});
    }
    for (const LayoutEntry& aim : file.Get("aims").Items()) layout.aims.push_back(aim.Number());
    if (layout.aims.empty() || layout.aims[0] != 0) file.Get("aims").Fail("the first aim must be 0");
    for (const auto& [name, path] : file.Get("paths").Members()) layout.paths.push_back(ReadPath(name, path, layout));

    const LayoutEntry groups = file.Get("groups");
    groups.AllowOnly({"full", "basic", "short", "long"});
    layout.fullGroups = ReadGroups(groups.Get("full"), layout);
    layout.basicGroups = ReadGroups(groups.Get("basic"), layout);
    // "short" and "long" may be left out, and their sets then stay empty.
    if (const auto set = groups.Find("short")) layout.shortGroups = ReadGroups(*set, layout);
    if (const auto set = groups.Find("long")) layout.longGroups = ReadGroups(*set, layout);
}

}  // namespace

float MapLayout::GroundAt(float x, float z) const {
    std::optional<float> highest;
    for (const auto& [box, kind] : colliders) {
        if (kind != MapCollider::Kind::floor) continue;
        const Vec3 up = box.rotation * kUp;
        const Vec3 top = box.center + up * box.size.y * 0.5f;
        // Solves the plane of the floor's tilted top for y at (x, z). On a level floor up.x and
        // up.z are 0, which leaves top.y. It divides by up.y, so a floor must never stand on edge.
        const float y = top.y - (up.x * (x - top.x) + up.z * (z - top.z)) / up.y;
        // Turned back into the floor's own axes, the offset can be compared with half its size
        // even if the floor is rotated. The edge itself counts as inside.
        const Vec3 local = glm::abs(glm::conjugate(box.rotation) * (Vec3(x, y, z) - top));
        // The first hit is compared with itself and not with 0, so a lone floor at -1 gives -1.
        if (local.x <= box.size.x / 2 && local.z <= box.size.z / 2) highest = std::max(y, highest.value_or(y));
    }
    return highest.value_or(0);
}

MapLayout ReadLayout(const std::string& path) {
    // The entries point into this document, so it has to stay alive until the layout is complete.
    // The layout itself keeps only copies.
    const nlohmann::json document = ReadJsonFile(path);
    const LayoutEntry file(document, path);
    file.AllowOnly({"about", "kits", "ambience", "times", "walkable", "squad", "aims", "paths", "groups", "scenery"});

    MapLayout layout;
    layout.name = std::filesystem::path(path).stem();
    layout.ambience = file.Get("ambience").Text();
    if (!Paths::HasAsset("sounds/ambience/" + layout.ambience + ".ogg")) file.Get("ambience").Fail("no such sound");
    for (const auto& [time, changes] : file.Get("times").Members()) {
        // A file named Complex1_b with the time "night" gives the scene "Complex1_b_night"; with
        // "indoors" the scene has the file's name alone.
        layout.scenes[time == "indoors" ? layout.name : layout.name + "_" + time] = ReadMood(time, changes);
    }
    ReadScenery(file, layout);
    ReadFight(file, layout);
    return layout;
}

std::vector<std::string> MapNames() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(Paths::Asset("maps"))) {
        if (file.path().extension() == ".json") names.push_back(file.path().stem());
    }
    // A directory is listed in no set order, so sorting keeps the order of maps the same
    // everywhere.
    std::ranges::sort(names);
    return names;
}

const MapLayout& LayoutOf(const std::string& mapName) {
    // References into a std::map stay valid as others are added, which callers that hold a layout
    // depend on. If a read throws, nothing is stored.
    static std::map<std::string, MapLayout> layouts;
    if (!layouts.contains(mapName)) layouts.emplace(mapName, ReadLayout(Paths::Asset("maps/" + mapName + ".json")));
    return layouts.at(mapName);
}

}  // namespace dusk
