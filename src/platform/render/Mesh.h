#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace dusk {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Vec4 color{1};  // linear; on an opaque material, alpha below 1 makes it glow
};

// The joints that move one vertex, heaviest first. The weights add up to 1.
struct Influence {
    std::array<uint8_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
};

// Triangles of one material: one draw call. Corners go counter-clockwise, seen from the front.
struct MeshPart {
    // A flat quadrilateral, its texture laid on by position: it repeats every `tileSize` metres.
    void AddQuad(const std::array<Vec3, 4>& corners, Vec4 color = Vec4{1}, float tileSize = 1);
    void AddBox(Vec3 center, Vec3 size, Vec4 color = Vec4{1}, float tileSize = 1);

    Material material{};
    std::vector<Vertex> vertices{};
    std::vector<uint32_t> indices{};
    std::vector<Influence> influences{};  // one a vertex when skinned, else empty
};

// Plain data that never changes once made; the renderer keeps its own copy for as long as the mesh lives.
struct Mesh {
    static std::shared_ptr<const Mesh> Make(std::vector<MeshPart> parts);

    std::vector<MeshPart> parts;
    Bounds bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace dusk
