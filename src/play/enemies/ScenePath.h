#pragma once

#include <memory>

#include "data/phases/WayPoints.h"
#include "platform/scene/Component.h"

namespace dusk {

// On "SceneInfo/EnemyPonits/EnemyPoints0": the path of every enemy that no spawner has given one.
class ScenePath : public Component {
public:
    std::shared_ptr<const WayPoints> wayPoints;
};

}  // namespace dusk
