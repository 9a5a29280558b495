#pragma once

namespace dusk {

// Smooth gradient noise, from about 0 to about 1, with a new hill or hollow for each unit of either argument.
float PerlinNoise(float x, float y);

}  // namespace dusk
