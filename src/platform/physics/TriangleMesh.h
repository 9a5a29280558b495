#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace dusk {

// Bare triangles to collide with or to bake a navigation mesh from. Their winding does not matter.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<int> indices;  // three for each triangle

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    void AddBox(Vec3 center, Vec3 size, Quat rotation = Quat(1, 0, 0, 0));

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace dusk
