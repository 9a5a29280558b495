#pragma once

namespace dusk {

class LayoutEntry;
struct MapLayout;

// Fills the layout's slabs, props, colliders, lamps and plumes from the file's "kits" and "scenery".
void ReadScenery(const LayoutEntry& file, MapLayout& layout);

}  // namespace dusk
