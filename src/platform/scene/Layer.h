#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace dusk {

// What kind of thing an object is, for rays and contacts.
enum class Layer { Default, Structure, Floor, EnemyHead, EnemyBody, EnemyBlast, Soldier, Projectile, Debris };

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(Layer layer) { return LayerMask{1} << int(layer); }
constexpr LayerMask MaskOf(std::initializer_list<Layer> layers) {
    LayerMask mask = 0;
    for (const Layer layer : layers) mask |= MaskOf(layer);
    return mask;
}

// By the enumerator's name. An error if there is none.
Layer LayerNamed(std::string_view name);

}  // namespace dusk
