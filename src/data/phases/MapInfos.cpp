/*
 * Publishes the map table through `current` when it wakes, and finds a map by name, whether or not
 * the stored name begins with "SceneInfo_".
 */
#include "data/phases/MapInfos.h"

namespace dusk {

void MapInfos::Wake() { current = Share(this); }

std::shared_ptr<const SceneInfo> MapInfos::GetSceneInfo(std::string_view name) const {
    constexpr std::string_view kPrefix = "SceneInfo_";
    for (const auto& sceneInfo : sceneInfos) {
        std::string_view mapName = sceneInfo->m_name;
        if (mapName.starts_with(kPrefix)) mapName.remove_prefix(kPrefix.size());
        if (mapName == name) return sceneInfo;
    }
    return nullptr;
}

}  // namespace dusk
