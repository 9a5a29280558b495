#pragma once

// A map as its file in assets/maps/ describes it (docs/maps.md), with rows and repeats written out.
// The player stands at the origin and faces +z.

#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Environment.h"

namespace dusk {

inline const Vec3 kPlayerEye{0, 1.5f, 0};
// A step ahead of the player, so that enemies stop and strike just outside his barricade.
inline const Vec3 kDefensePoint{0, 0, 0.85f};

struct MapBox {
    Vec3 center;
    Vec3 size;
    Quat rotation;
};

// A floor, wall or ceiling.
struct MapSlab {
    MapBox box;
    std::string surface;
    std::string sideSurface;
    Color tint{1};
};

struct MapProp {
    std::string kit;
    std::string name;
    Mat4 place;
    Color tint{1};
    bool isDecor = false;  // left out on the low quality
};

struct MapCollider {
    enum class Kind { floor, solid, fence };  // a fence stops walkers only

    MapBox box;
    Kind kind = Kind::solid;
};

struct MapLamp {
    Vec3 position;
    Color color;
    float range = 0;
    float power = 0;
    float halo = 0;  // radius of the glare
    float beam = 0;
};

struct MapPlume {
    Vec3 position;
    float size = 1;
};

// A level rectangle on the ground.
struct MapArea {
    Vec3 center;
    Vec2 size;
};

struct MapPath {
    std::string name;
    MapArea spawn;
    std::vector<MapArea> waypoints;  // at least one
    MapArea end;
    bool allowsDogs = true;
    bool allowsGiants = true;
};

// Each group lists indices into MapLayout::paths.
using MapGroups = std::vector<std::vector<size_t>>;

struct MapPost {
    Vec3 position;
    float yaw = 0;
};

// One time of day.
struct MapMood {
    Atmosphere atmosphere;
    float lamps = 1;  // scales every lamp but the fires
};

struct MapLayout {
    std::string name;
    std::string ambience;                   // a sound in assets/sounds/ambience/
    std::map<std::string, MapMood> scenes;  // by scene name

    Rect walkable;  // in x and z
    std::vector<MapPost> squad;
    std::vector<float> aims;  // the first is 0
    std::vector<MapPath> paths;
    MapGroups fullGroups, basicGroups, shortGroups, longGroups;

    std::vector<MapSlab> slabs;
    std::vector<MapProp> props;
    std::vector<MapCollider> colliders;
    std::vector<MapLamp> lamps;
    std::vector<MapPlume> fires;
    std::vector<MapPlume> smokes;

    // The height of the highest floor at a place, or 0 where there is none.
    float GroundAt(float x, float z) const;
};

// The names of the files in assets/maps/, sorted.
std::vector<std::string> MapNames();
// Read once and kept. A mistake is a FatalError that names the file and the entry.
const MapLayout& LayoutOf(const std::string& mapName);
MapLayout ReadLayout(const std::string& path);

}  // namespace dusk
