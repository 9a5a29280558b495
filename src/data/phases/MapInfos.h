#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/phases/SceneInfo.h"
#include "platform/scene/Component.h"

namespace dusk {

// The table of map descriptions, on the start-data object.
class MapInfos : public Component {
public:
    // The table in use, which outlives its scene. Its public name is MainManager1::mapInfos.
    static inline std::shared_ptr<MapInfos> current;

    std::vector<std::shared_ptr<const SceneInfo>> sceneInfos;

    void Wake() override;

    // Null when no map has that name.
    std::shared_ptr<const SceneInfo> GetSceneInfo(std::string_view name) const;
};

}  // namespace dusk
