/*
 * Appends triangles and boxes to a shared list of corners, with indices counted from the mesh's
 * start.
 */
#include "platform/physics/TriangleMesh.h"

namespace dusk {

void TriangleMesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    for (const Vec3& corner : {a, b, c}) {
        indices.push_back(static_cast<int>(vertices.size()));
        vertices.push_back(corner);
    }
}

void TriangleMesh::AddBox(Vec3 center, Vec3 size, Quat rotation) {
    // Bits 0, 1 and 2 of a corner's number choose its side along x, y and z.
    constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    const int first = static_cast<int>(vertices.size());
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 5 is binary 101, so it lies at (0.5, -0.5, 0.5) of the size before the rotation.
        const Vec3 side = Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) - 0.5f;
        vertices.push_back(center + rotation * (side * size));
    }
    for (const auto& face : kFaces) {
        // Two triangles share the diagonal from the face's first corner to its third.
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + face[corner]);
    }
}

}  // namespace dusk
