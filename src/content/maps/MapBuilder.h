#pragma once

// Makes the game's own things from a layout: the description that the campaign reads, and a play scene's surroundings.

#include <memory>
#include <string>
#include <vector>

#include "content/maps/MapLayout.h"

namespace dusk {

class Object;
class SceneInfo;

// For MapInfos::sceneInfos: one for each file in assets/maps/.
std::vector<std::shared_ptr<const SceneInfo>> DescribeMaps();

// The name of every play scene, such as "Complex1_b_night" and "Subway1_c".
std::vector<std::string> PlaySceneNames();
// A FatalError if no map has that scene.
const MapLayout& LayoutOfScene(const std::string& sceneName);

// What the rest of a play scene is added to.
struct BuiltMap {
    const MapLayout& layout;           // has the aim presets and the ambience
    Object& sceneInfo;                 // "SceneInfo", holding "SoldierPoints" with "DefensePoint" and "Point1"...
    std::vector<Object*> squadPoints;  // "Point2" onwards
    Object& decoration;                // to be hidden on the low quality
};

// Adds scenery, sky, lamps, fires, colliders, the navigation mesh and the points below a scene's root. No camera.
BuiltMap BuildMap(Object& root, const std::string& sceneName);
// The same for a layout from outside assets/maps/.
BuiltMap BuildMap(Object& root, const MapLayout& layout, const std::string& sceneName);

}  // namespace dusk
