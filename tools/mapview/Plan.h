#pragma once

#include "platform/render/Image.h"

namespace dusk {

struct MapLayout;

// The loaded map from above, with a line every 5 m. Ground is light where the player would see a giant's head and blue
// where he would not; obstacles are black, spawn boxes red, waypoints yellow and the squad green.
ImagePtr DrawPlan(const MapLayout& layout, int width, int height);

}  // namespace dusk
