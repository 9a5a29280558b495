#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace dusk {

struct TriangleMesh;

// The walker that a navigation mesh is baked for, in metres.
struct NavMeshSettings {
    float radius = 0.5f;  // kept clear along walls and drops
    float height = 2;
    float climb = 0.35f;
    float maxSlope = 40;  // degrees
    float cellSize = 0.25f;
    std::optional<Rect> area{};  // in x and z; none bakes all of the geometry
};

// The walkable surface of a map. Never changes once baked, so scenes of one layout can share it.
class NavMesh {
public:
    // Bakes from floors and obstacles alike. Throws when nothing is walkable.
    explicit NavMesh(const TriangleMesh& geometry, const NavMeshSettings& settings = {});
    ~NavMesh();

    // The walkable point nearest to `point`, if there is one within `reach` metres sideways.
    std::optional<Vec3> Nearest(Vec3 point, float reach = 2) const;

    // The corners of the shortest walk between the walkable points nearest to both ends; empty when there is none.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

    // Whether a walk from `from` ends within `tolerance` metres (sideways) of `to`.
    bool Reaches(Vec3 from, Vec3 to, float tolerance = 0.3f) const;

private:
    friend class NavSurface;

    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
};

}  // namespace dusk
