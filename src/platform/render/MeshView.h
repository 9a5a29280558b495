#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Listed.h"

namespace dusk {

struct Skin;

// Shows a mesh at its object. For things that never move, Scenery is far cheaper.
class MeshView : public Listed<MeshView> {
public:
    MeshPtr mesh;
    MeshPtr farMesh;  // optional; takes over once the mesh is small on the screen
    Color tint{1, 1, 1, 1};

    // A skinned mesh follows its joints alone, and is lit to stand out from the dark.
    std::shared_ptr<const Skin> skin;
    std::vector<Ref<Object>> joints;
};

// A soft dark patch on the ground under a character, at its object's height.
class BlobShadow : public Listed<BlobShadow> {
public:
    float radius = 0.55f;
    float opacity = 0.6f;
};

}  // namespace dusk
