/*
 * Blends up to four joint matrices by weight for each vertex and moves its rest position and
 * normal with the result, held as four columns in vector lanes so that x, y and z are summed
 * together.
 */
#include "platform/render/Skinning.h"

namespace dusk {
namespace {

using Lanes = float __attribute__((vector_size(16)));

Lanes Column(const Mat4& matrix, int index) {
    const Vec4& column = matrix[index];
    return Lanes{column.x, column.y, column.z, column.w};
}

}  // namespace

void SkinVertices(const MeshPart& part, std::span<const Mat4> joints, std::span<Vertex> posed) {
    for (size_t i = 0; i < posed.size(); ++i) {
        const Influence& influence = part.influences[i];
        Lanes x{}, y{}, z{}, origin{};
        // Influences must be packed with the used ones first, as the first weight of zero ends the
        // loop; with none at all the vertex lands at the origin.
        for (int slot = 0; slot < 4 && influence.weights[slot] > 0; ++slot) {
            const Mat4& joint = joints[influence.joints[slot]];
            const float weight = influence.weights[slot];
            x += Column(joint, 0) * weight;
            y += Column(joint, 1) * weight;
            z += Column(joint, 2) * weight;
            origin += Column(joint, 3) * weight;
        }
        const Vertex& rest = part.vertices[i];
        const Lanes position = x * rest.position.x + y * rest.position.y + z * rest.position.z + origin;
        // The origin is left out, since a joint's shift must not bend a direction.
        const Lanes normal = x * rest.normal.x + y * rest.normal.y + z * rest.normal.z;
        posed[i] = {.position = {position[0], position[1], position[2]},
                    .normal = {normal[0], normal[1], normal[2]},
                    .uv = rest.uv,
                    .color = rest.color};
    }
}

}  // namespace dusk
