/*
 * Turns a layer's name into its enumerator by its position in a table of names.
 */
#include "platform/scene/Layer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace dusk {

Layer LayerNamed(std::string_view name) {
    // Keep this in the order of the enumerators, since the index becomes the value: "Floor" at 2
    // gives Layer::Floor.
    static constexpr auto kNames = std::to_array<std::string_view>(
        {"Default", "Structure", "Floor", "EnemyHead", "EnemyBody", "EnemyBlast", "Soldier", "Projectile", "Debris"});
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) throw std::invalid_argument("there is no layer " + std::string(name));
    return Layer(found - kNames.begin());
}

}  // namespace dusk
