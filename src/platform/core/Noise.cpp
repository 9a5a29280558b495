/*
 * Shifts GLM's signed Perlin noise so that its zero becomes 0.5.
 */
#include "platform/core/Noise.h"

#include <glm/gtc/noise.hpp>

namespace dusk {

float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y)); }

}  // namespace dusk
