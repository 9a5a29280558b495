#pragma once

#include "platform/render/Mesh.h"

namespace dusk {

struct MapLayout;

// The layout's floors, walls and ceilings in world space, darkened where they meet each other and under props.
MeshPtr MakeSlabMesh(const MapLayout& layout);

}  // namespace dusk
