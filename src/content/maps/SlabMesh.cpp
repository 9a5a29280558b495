/*
 * Builds one world-space mesh from the layout's slabs, with the shading baked into vertex colours.
 * MakeSlabMesh splits each slab into six sides and groups them by surface, one mesh part per
 * surface. AddSide cuts a side into a grid, finer near the player's eye, and colours each vertex
 * from the slab's tint, the shade of nearby colliders and a slow mottling. The shade is taken from
 * layout.colliders, so those must be filled in before the mesh is made.
 */
#include "content/maps/SlabMesh.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "content/maps/LayoutEntry.h"
#include "content/maps/MapLayout.h"
#include "platform/core/Paths.h"
#include "platform/render/Srgb.h"

namespace dusk {
namespace {

constexpr float kFinestCell = 0.7f;
// A cell stays at 0.7 m until about 8.2 m away (0.7 / 0.085); at 20 m it is 1.7 m.
constexpr float kCellPerMetre = 0.085f;  // cells grow with their distance from the player
constexpr float kLongestShade = 2.2f;    // metres from a wall
constexpr float kDeepestShade = 0.35f;

// One side of a box.
struct Side {
    Vec3 center, normal;
    Vec3 across, up;
    Vec2 half;
};

// A box that stands out from a side, and shades it within `reach`.
struct Occluder {
    Vec3 center, half;
    // Undoes the box's rotation, so that distances can be measured against an axis-aligned box.
    glm::mat3 toLocal;
    float reach;

    float DistanceTo(Vec3 point) const {
        return glm::length(glm::max(glm::abs(toLocal * (point - center)) - half, 0.0f));
    }
};

float TileSize(const std::string& surface) {
    constexpr const char* kFile = "images/surfaces/surfaces.json";
    static const nlohmann::json surfaces = ReadJsonAsset(kFile);
    return LayoutEntry(surfaces, kFile).Get(surface).Get("metres").Positive();
}

// `normal` is one of the box's own axes, before its rotation. Each length picks out one half-size:
// a 4 x 1 x 6 box seen from above gives a half of {2, 3}. The cross product of across and up
// points against the normal, and AddSide's index order depends on that, so swapping the operands
// above would flip the triangles.
Side SideOf(const MapBox& box, Vec3 normal) {
    const Vec3 up = normal.y == 0 ? kUp : kForward;
    const Vec3 across = glm::cross(normal, up);
    const Vec3 half = box.size * 0.5f;
    return {box.center + box.rotation * (normal * half),
            box.rotation * normal,
            box.rotation * across,
            box.rotation * up,
            {glm::length(across * half), glm::length(up * half)}};
}

std::vector<Occluder> OccludersOf(const Side& side, const MapLayout& layout) {
    std::vector<Occluder> occluders;
    for (const auto& [box, kind] : layout.colliders) {
        if (kind == MapCollider::Kind::fence) continue;
        const glm::mat3 toLocal = glm::mat3_cast(glm::conjugate(box.rotation));
        const auto extent = [&, half = box.size * 0.5f](Vec3 axis) { return glm::dot(glm::abs(toLocal * axis), half); };
        const Vec3 offset = box.center - side.center;
        const float height = glm::dot(offset, side.normal) + extent(side.normal);
        const bool isBeside =
            std::abs(glm::dot(offset, side.across)) > side.half.x + extent(side.across) + kLongestShade ||
            std::abs(glm::dot(offset, side.up)) > side.half.y + extent(side.up) + kLongestShade;
        // Height is that of the box's top over the side. A collider that matches the slab's own
        // box gives 0 and drops out. The limit also keeps reach above zero, which Openness divides
        // by.
        if (height < 0.3f || isBeside) continue;
        // A 1 m cube on a floor reaches 0.9 m; a wall 3 m high and 10 m long is held to 2.2 m.
        const float reach = std::min({height * 0.9f, std::max(box.size.x, box.size.z) + 0.2f, kLongestShade});
        occluders.push_back({box.center, box.size * 0.5f, toLocal, reach});
    }
    return occluders;
}

// Shades multiply: touching one box leaves 0.4 of the light, and touching two would leave 0.16 but
// is held at 0.35.
float Openness(Vec3 point, const std::vector<Occluder>& occluders) {
    float open = 1;
    for (const Occluder& occluder : occluders) {
        const float nearness = Clamp01(1 - occluder.DistanceTo(point) / occluder.reach);
        open *= 1 - 0.6f * nearness * nearness;
    }
    return std::max(open, kDeepestShade);
}

// Broad light and dark patches, which hide that a texture repeats.
float Mottling(Vec3 p) {
    return 0.88f + 0.12f * std::sin(p.x * 0.53f + 2 * std::sin(p.z * 0.31f) + p.y) *
                       std::sin(p.z * 0.47f + 2 * std::sin(p.x * 0.27f));
}

// Where to cut a side along one axis, from -half to half. `eye` is the player's place along that axis.
std::vector<float> Cuts(float half, float eye, float nearest) {
    std::vector<float> cuts{-half};
    while (true) {
        // The last piece takes up the remainder, so no sliver is left: with half 1, eye 0 and
        // nearest 0 the cuts are -1, -0.3, 0.4 and 1.
        const float cell = std::max(kFinestCell, std::max(std::abs(cuts.back() - eye), nearest) * kCellPerMetre);
        if (cuts.back() + cell * 1.4f >= half) break;
        cuts.push_back(cuts.back() + cell);
    }
    cuts.push_back(half);
    return cuts;
}

void AddSide(MeshPart& part, const Side& side, const std::string& surface, Color tint, const MapLayout& layout) {
    const Vec3 toEye = kPlayerEye - side.center;
    const Vec2 eye{glm::dot(toEye, side.across), glm::dot(toEye, side.up)};
    const float eyeHeight = glm::dot(toEye, side.normal);
    const float nearest = glm::length(Vec3(glm::max(glm::abs(eye) - side.half, 0.0f), eyeHeight));
    // A side that the player never sees only casts shadows.
    const bool isSeen = eyeHeight > 0;
    const auto columns = isSeen ? Cuts(side.half.x, eye.x, nearest) : std::vector{-side.half.x, side.half.x};
    const auto rows = isSeen ? Cuts(side.half.y, eye.y, nearest) : std::vector{-side.half.y, side.half.y};
    const auto occluders = isSeen ? OccludersOf(side, layout) : std::vector<Occluder>{};
    const float tileSize = TileSize(surface);

    // Sides with the same surface share a part, so indices start after the vertices already in it.
    const auto first = uint32_t(part.vertices.size());
    const auto stride = uint32_t(columns.size());
    for (const float row : rows) {
        for (const float column : columns) {
            const Vec3 point = side.center + side.across * column + side.up * row;
            // Taken from the world position, so that the texture runs on unbroken between slabs of
            // one surface that face the same way.
            const Vec2 uv = Vec2(glm::dot(point, side.across), -glm::dot(point, side.up)) / tileSize;
            const Vec3 color = ToLinear(tint) * Openness(point, occluders) * Mottling(point);
            part.vertices.push_back({point, side.normal, uv, Vec4(color, 1)});
        }
    }
    for (uint32_t row = 0; row + 1 < rows.size(); ++row) {
        for (uint32_t column = 0; column + 1 < stride; ++column) {
            const uint32_t low = first + row * stride + column;
            const uint32_t high = low + stride;
            part.indices.insert(part.indices.end(), {low, low + 1, high + 1, low, high + 1, high});
        }
    }
}

}  // namespace

MeshPtr MakeSlabMesh(const MapLayout& layout) {
    std::map<std::string, MeshPart> bySurface;
    for (const MapSlab& slab : layout.slabs) {
        for (const Vec3& normal : {kUp, -kUp, kRight, -kRight, kForward, -kForward}) {
            // The normal is in the box's own axes, so a tilted slab keeps `surface` on its top and
            // bottom.
            const std::string& surface = normal.y != 0 ? slab.surface : slab.sideSurface;
            AddSide(bySurface[surface], SideOf(slab.box, normal), surface, slab.tint, layout);
        }
    }
    std::vector<MeshPart> parts;
    for (auto& [surface, part] : bySurface) {
        part.material.colorMap = Image::Load("images/surfaces/" + surface + ".png");
        parts.push_back(std::move(part));
    }
    return Mesh::Make(std::move(parts));
}

}  // namespace dusk
