#pragma once

namespace dusk {

class Object;

// "Prefabs/Enemys/<name>" for each entry of assets/data/enemies.json.
void RegisterEnemyTemplates();

// The spawner of a play scene, with its growls.
void AddEnemyManager(Object& sceneRoot);

}  // namespace dusk
