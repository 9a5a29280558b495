/*
 * Bakes triangles into a navigation mesh with Recast and answers nearest-point and path queries on
 * it with Detour. The constructor runs the stages in a fixed order: FindOpenSpace turns triangles
 * into walkable cells, TracePolygons turns cells into polygons, a detail mesh restores the
 * heights, and Describe hands it all to Detour to pack. A stage that fails throws through Require.
 * Queries first snap their points to a polygon with Locate. They share one query object and its
 * search nodes, so despite being const they must not run at the same time on several threads.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/physics/TriangleMesh.h"

namespace dusk {
namespace {

constexpr float kCellHeight = 0.04f;  // fine, because feet stand at the mesh's height
constexpr float kVerticalReach = 1.5f;
constexpr float kMaxEdgeLength = 12;
constexpr float kMaxEdgeError = 1.1f;  // cells
constexpr int kMinIslandCells = 64;
constexpr int kMergeRegionCells = 400;
// Limits both the polygons a path may cross and the corners it may have.
constexpr int kMaxPathPolygons = 512;
constexpr int kSearchNodes = 4096;
constexpr unsigned short kWalkFlag = 1;

// Pairs a Recast object with its own free function, so that it is released when a later stage
// throws.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const std::string& failure) {
    if (!succeeded) throw std::runtime_error("Cannot bake the navigation mesh: " + failure);
}

// Rounds up, so that a clearance is not cut short: 0.35 metres in cells of 0.1 is 4. The small
// allowance keeps a quotient that comes out as 45.00001 at 45 instead of 46.
int Cells(float metres, float cellSize) { return static_cast<int>(std::ceil(metres / cellSize - 0.001f)); }

std::vector<unsigned char> MarkWalkable(const TriangleMesh& geometry, float maxSlope) {
    const float leastUpward = std::cos(glm::radians(maxSlope));
    std::vector<unsigned char> areas;
    for (size_t first = 0; first < geometry.indices.size(); first += 3) {
        const auto corner = [&](size_t n) { return geometry.vertices[geometry.indices[first + n]]; };
        const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // The normal's y over its length is the cosine of the tilt; at 45 degrees the bound is
        // about 0.707. Multiplying instead of dividing makes a triangle without area compare 0 >
        // 0, so it is not walkable. The absolute value makes the winding irrelevant.
        const bool isLevel = std::abs(normal.y) > leastUpward * glm::length(normal);
        areas.push_back(isLevel ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    return areas;
}

// The open space above every floor that the walker fits on.
Owned<rcCompactHeightfield> FindOpenSpace(rcContext& context, const TriangleMesh& geometry,
                                          const NavMeshSettings& settings) {
    // Recast reads the vertices as one run of floats, so a Vec3 must be exactly three of them.
    // There must be at least one vertex; the constructor checks for triangles first.
    const float* vertices = &geometry.vertices.front().x;
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    Vec3 low;
    Vec3 high;
    rcCalcBounds(vertices, vertexCount, &low.x, &high.x);
    // The area is a flat rectangle whose y is the world's z. It limits the map sideways, and the
    // heights still come from the geometry.
    if (const auto& area = settings.area) {
        low = {area->x, low.y, area->y};
        high = {area->max().x, high.y, area->max().y};
    }
    // Half a cell lower, the lowest flat floor falls in the middle of a cell, not on a boundary
    // where rounding could put it in either neighbour.
    low.y -= kCellHeight / 2;
    high.y += settings.height;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, settings.cellSize, &width, &depth);

    const int height = Cells(settings.height, kCellHeight);
    const int climb = Cells(settings.climb, kCellHeight);
    const std::vector<unsigned char> areas = MarkWalkable(geometry, settings.maxSlope);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    // The chain stops at the first failure, so nothing is rasterised into a grid that could not be
    // made.
    Require(rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, settings.cellSize, kCellHeight) &&
                rcRasterizeTriangles(&context, vertices, vertexCount, geometry.indices.data(), areas.data(),
                                     geometry.TriangleCount(), *solid, climb),
            "the map is too large");
    // The order matters. This first makes low obstacles walkable if they can be stepped onto from
    // the floor beside them; the next filter then takes away whatever lacks headroom, including
    // what was just added.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Eroding by the radius moves the edges away from walls, so the queries can treat the walker
    // as a point.
    Require(rcBuildCompactHeightfield(&context, height, climb, *solid, *open) &&
                rcErodeWalkableArea(&context, Cells(settings.radius, settings.cellSize), *open),
            "the map has too many floors");
    return open;
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& open) {
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // The regions are grown from the distance field, so it has to be built first. Isolated regions
    // under 64 cells are dropped, which is 0.64 square metres with cells of 0.1, and regions under
    // 400 are merged into neighbours where possible.
    Require(rcBuildDistanceField(&context, open) &&
                rcBuildRegions(&context, open, 0, kMinIslandCells, kMergeRegionCells) &&
                rcBuildContours(&context, open, kMaxEdgeError, Cells(kMaxEdgeLength, open.cs), *contours) &&
                rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons),
            "the floor is too intricate");
    Require(polygons->npolys > 0, "nothing is walkable");
    // Recast leaves the flags at zero, and Detour's default filter passes only polygons with some
    // flag set. Without this the queries would find nothing.
    std::fill_n(polygons->flags, polygons->npolys, kWalkFlag);
    return polygons;
}

// Copies pointers, not arrays, so the polygons and the detail must stay alive until
// dtCreateNavMeshData has packed them.
dtNavMeshCreateParams Describe(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                               const NavMeshSettings& settings) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings.height;
    params.walkableRadius = settings.radius;
    params.walkableClimb = settings.climb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    // The tree lets Detour find the polygons near a point without looking through them all.
    params.buildBvTree = true;
    return params;
}

struct Place {
    // Detour's reference for no polygon is 0, and it stays so when nothing is found.
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

Place Locate(const dtNavMeshQuery& query, Vec3 point, float reach) {
    const dtQueryFilter anywhere;
    // These are half sizes of a box around the point, so a result can lie further off than reach
    // towards a corner.
    const Vec3 extents(reach, kVerticalReach, reach);
    Place place;
    query.findNearestPoly(&point.x, &extents.x, &anywhere, &place.polygon, &place.point.x);
    return place;
}

float SidewaysDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

NavMesh::NavMesh(const TriangleMesh& geometry, const NavMeshSettings& settings)
    : mesh_(std::make_unique<dtNavMesh>()), query_(std::make_unique<dtNavMeshQuery>()) {
    // Checked before anything else, because FindOpenSpace takes the address of the first vertex.
    Require(geometry.TriangleCount() > 0, "there are no triangles");
    // False switches off Recast's logging and timing.
    rcContext context(false);
    const auto open = FindOpenSpace(context, geometry, settings);
    const auto polygons = TracePolygons(context, *open);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Heights are sampled every 6 cells, and the detail surface may stray from the floor by about
    // one cell height.
    Require(rcBuildPolyMeshDetail(&context, *polygons, *open, 6 * settings.cellSize, kCellHeight, *detail),
            "the floor is too uneven");

    dtNavMeshCreateParams params = Describe(*polygons, *detail, settings);
    unsigned char* data = nullptr;
    int size = 0;
    // DT_TILE_FREE_DATA hands the packed block to the mesh, which frees it with itself, so it is
    // not freed here.
    Require(dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh_->init(data, size, DT_TILE_FREE_DATA)) &&
                dtStatusSucceed(query_->init(mesh_.get(), kSearchNodes)),
            "there are too many polygons");
}

// Defined here, where the Detour types are complete, as unique_ptr needs that to delete them.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float reach) const {
    const Place place = Locate(*query_, point, reach);
    // Locate searches a box, so the true distance is tested again. With a reach of 1, a point 0.8
    // away along both x and z is about 1.13 off and is refused.
    if (place.polygon == 0 || SidewaysDistance(place.point, point) > reach) return std::nullopt;
    return place.point;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    constexpr float kReach = 2;
    const Place start = Locate(*query_, from, kReach);
    const Place end = Locate(*query_, to, kReach);
    // An empty path means that one end has no walkable ground near it or that no route joins the
    // two.
    if (start.polygon == 0 || end.polygon == 0) return {};

    const dtQueryFilter anywhere;
    std::array<dtPolyRef, kMaxPathPolygons> corridor{};
    int length = 0;
    query_->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &anywhere, corridor.data(), &length,
                     kMaxPathPolygons);
    // If the end cannot be reached, Detour still gives a corridor to the nearest polygon it found,
    // and a route that is too long is cut off. Both end in another polygon and count as no path.
    if (length == 0 || corridor[length - 1] != end.polygon) return {};

    // Sized for the most corners Detour may write, then cut to the number it wrote.
    std::vector<Vec3> corners(kMaxPathPolygons);
    int cornerCount = 0;
    query_->findStraightPath(&start.point.x, &end.point.x, corridor.data(), length, &corners.front().x, nullptr,
                             nullptr, &cornerCount, kMaxPathPolygons);
    corners.resize(cornerCount);
    return corners;
}

bool NavMesh::Reaches(Vec3 from, Vec3 to, float tolerance) const {
    const std::vector<Vec3> path = FindPath(from, to);
    // The path ends at the snapped point, which may be some way from the one asked for, so the gap
    // is measured here. Height is left out of it.
    return !path.empty() && SidewaysDistance(path.back(), to) <= tolerance;
}

}  // namespace dusk
