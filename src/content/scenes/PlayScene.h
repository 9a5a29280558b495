#pragma once

#include <string>

namespace dusk {

class Object;

void BuildPlayScene(Object& root, const std::string& sceneName);

// One scene for each map and time of day.
void RegisterPlayScenes();

}  // namespace dusk
