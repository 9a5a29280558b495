/*
 * Turns the JSON file beside an enemy's model into its measurements, and reports bad data with the
 * file's path.
 */
#include "content/templates/EnemyBody.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace dusk {

// The generated readers demand each listed key, so a missing one throws and ends up in the catch
// below.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EnemyBody::Head, node, radius)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EnemyBody::Limb, from, to, radius)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EnemyBody, height, agentRadius, walkSpeeds, head, body)

EnemyBody EnemyBody::Load(const std::string& name) {
    const std::string file = "models/enemies/" + name + ".json";
    try {
        return ReadJsonAsset(file).get<EnemyBody>();
    } catch (const nlohmann::json::exception& error) {
        throw FatalError("assets/" + file + ": " + error.what());
    }
}

}  // namespace dusk
