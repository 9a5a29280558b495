#pragma once

#include <span>

#include "platform/render/Mesh.h"

namespace dusk {

// Poses a part's vertices into `posed`, which holds as many. `joints` take the mesh's space to the world; the normals
// are not made unit length again. This runs on the CPU everywhere: it is a fraction of a millisecond for a whole horde,
// whereas a CPU rasteriser takes many times that to index joint matrices in a shader.
void SkinVertices(const MeshPart& part, std::span<const Mat4> joints, std::span<Vertex> posed);

}  // namespace dusk
