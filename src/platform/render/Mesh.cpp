/*
 * Turns corners and box sizes into vertices and indices, then seals the finished parts into a mesh
 * with its bounds. AddBox builds its faces through AddQuad, which derives normals and texture
 * coordinates from the corners. Both append, so a part can gather many shapes before Make takes
 * it.
 */
#include "platform/render/Mesh.h"

namespace dusk {

void MeshPart::AddQuad(const std::array<Vec3, 4>& corners, Vec4 color, float tileSize) {
    const Vec3 normal = Normalized(glm::cross(corners[3] - corners[1], corners[2] - corners[0]));
    const bool level = std::abs(normal.y) > 0.7f;
    // A level face cannot use the cross product with kUp, which shrinks to zero as the normal
    // nears the vertical.
    const Vec3 across = level ? kRight : Normalized(glm::cross(normal, kUp));
    const Vec3 down = level ? -kForward : -kUp;
    const auto base = uint32_t(vertices.size());
    for (Vec3 corner : corners) {
        // At a tileSize of 2, a corner 3 m along `across` gets u = 1.5.
        vertices.push_back({corner, normal, Vec2{glm::dot(corner, across), glm::dot(corner, down)} / tileSize, color});
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshPart::AddBox(Vec3 center, Vec3 size, Vec4 color, float tileSize) {
    for (Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        const Vec3 upwards = normal.y == 0 ? kUp : kForward;
        const Vec3 middle = center + normal * size / 2.f;
        const Vec3 up = upwards * size / 2.f;
        const Vec3 right = glm::cross(normal, upwards) * size / 2.f;
        AddQuad({middle - right - up, middle + right - up, middle + right + up, middle - right + up}, color, tileSize);
    }
}

MeshPtr Mesh::Make(std::vector<MeshPart> parts) {
    std::erase_if(parts, [](const MeshPart& part) { return part.indices.empty(); });
    // Starts from a real vertex, since starting at zero would stretch the bounds to the origin.
    Vec3 low = parts.empty() ? Vec3{0} : parts[0].vertices.at(0).position;
    Vec3 high = low;
    for (const MeshPart& part : parts) {
        for (const Vertex& vertex : part.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    return std::make_shared<Mesh>(Mesh{std::move(parts), Bounds::Between(low, high)});
}

}  // namespace dusk
