#pragma once

namespace dusk {

class Object;

// What the menu scene and every play scene need beside their own managers: Audio1 and GPGSManager.
void AddSceneServices(Object& sceneRoot);

// AdManager1 with its adapter. Once in a process: the object is kept across scenes.
void AddAdverts(Object& sceneRoot);

}  // namespace dusk
