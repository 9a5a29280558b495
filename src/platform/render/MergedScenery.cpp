/*
 * Merges scenery pieces into a few batches of world-space triangles and arranges each batch for
 * being seen from one viewpoint. MergeScenery appends the pieces nearest first, and then
 * SortIntoSectors regroups the indices by grade and by compass sector. Each group becomes one run
 * of consecutive indices, with a hull where it can be culled. VisibleRuns later picks runs for a
 * lens without touching the triangles.
 */
#include "platform/render/MergedScenery.h"

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace dusk {
namespace {

constexpr int kSectorCount = SceneryBatch::kSectorCount;
constexpr float kSectorAngle = 2 * kPi / kSectorCount;
constexpr float kPixelsPerRadian = 1000;  // 720 rows at 40 degrees
constexpr float kFinePixels = 70;
constexpr float kOccluderPixels = 150;
constexpr float kFineReach = 2.5f;   // metres; light and shadow may change along anything longer
constexpr float kWideRatio = 0.15f;  // of a triangle's reach to its distance

using Triangle = std::array<Vec3, 3>;  // relative to the viewpoint

// The colour is set to white before comparing, so parts that differ only in colour share a batch;
// Append puts the colour into the vertices instead. The reference holds only until another batch
// is added.
SceneryBatch& BatchFor(std::vector<SceneryBatch>& batches, Material material, bool castsShadow) {
    material.color = Vec4{1};
    for (SceneryBatch& batch : batches) {
        if (batch.castsShadow == castsShadow && batch.part.material == material) return batch;
    }
    SceneryBatch& batch = batches.emplace_back();
    batch.part.material = material;
    batch.castsShadow = castsShadow;
    return batch;
}

void Append(MeshPart& merged, const MeshPart& part, const Scenery::Piece& piece) {
    const auto base = uint32_t(merged.vertices.size());
    // The inverse transpose keeps normals perpendicular to their surfaces when the placement
    // scales unevenly.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(piece.placement)));
    const Vec4 color = part.material.color * Vec4{piece.tint, 1};
    for (const Vertex& vertex : part.vertices) {
        merged.vertices.push_back({Vec3{piece.placement * Vec4{vertex.position, 1}},
                                   glm::normalize(turn * vertex.normal), vertex.uv, vertex.color * color});
    }
    const size_t first = merged.indices.size();
    for (uint32_t index : part.indices) merged.indices.push_back(base + index);
    const bool mirrored = glm::determinant(turn) < 0;
    // A mirroring placement turns triangles inside out. Reversing the whole stretch flips each one
    // back: 0 1 2 3 4 5 becomes 5 4 3 2 1 0, still two whole triangles.
    if (mirrored) std::reverse(merged.indices.begin() + std::ptrdiff_t(first), merged.indices.end());
}

Triangle TriangleAt(const SceneryBatch& batch, size_t firstIndex) {
    Triangle triangle;
    for (size_t i = 0; i < 3; ++i) {
        triangle[i] = batch.part.vertices[batch.part.indices[firstIndex + i]].position - batch.viewpoint;
    }
    return triangle;
}

// About how many pixels it covers; negative when it is turned away.
float PixelsOf(const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    // The extra centimetre avoids a division by zero at the viewpoint.
    const float distance = glm::length(a + b + c) / 3 + 0.01f;
    // This is the area as seen from the viewpoint over the distance squared. Half a square metre
    // facing it from 10 m gives 0.005, or about 5000 pixels.
    const float solidAngle = glm::dot(glm::cross(b - a, c - a), a) / (2 * distance * distance * distance);
    return solidAngle * kPixelsPerRadian * kPixelsPerRadian;
}

// Gives grade x kSectorCount + sector.
int Classify(const Triangle& triangle, bool doubleSided) {
    const auto& [a, b, c] = triangle;
    const Vec3 normal = glm::cross(c - a, b - a);
    // Divided by the normal's length, the dot product is how far the viewpoint lies behind the
    // triangle's plane. Only beyond the slack is it turned away, so an eye within the slack cannot
    // see its front. VisibleRuns relies on that.
    if (!doubleSided && glm::dot(normal, a) > SceneryBatch::kViewpointSlack * glm::length(normal)) {
        return SceneryBatch::kTurnedAway * kSectorCount;
    }

    const Vec2 center{(a.x + b.x + c.x) / 3, (a.z + b.z + c.z) / 3};
    const float distance = glm::length(center);
    float reach = 0;
    for (Vec3 corner : triangle) {
        // At 10 m, a corner 1.5 m from the centre is enough. A triangle centred straight above or
        // below the viewpoint also ends here, as its distance is zero. Hull needs this, since it
        // divides by the depth of each corner.
        if (glm::distance(Vec2{corner.x, corner.z}, center) >= kWideRatio * distance)
            return SceneryBatch::kWide * kSectorCount;
        reach = std::max(reach, glm::distance(corner, (a + b + c) / 3.f));
    }
    // The limit on reach grows with distance from 62.5 m on: at 100 m it is 4 m. The absolute
    // value is for double-sided triangles seen from behind.
    const bool fine = std::abs(PixelsOf(triangle)) < kFinePixels && reach < std::max(kFineReach, distance * 0.04f);
    const int grade = fine ? SceneryBatch::kFine : SceneryBatch::kCoarse;
    // The seam lies at -z, behind a player who faces +z.
    const int sector = int(std::atan2(center.x, center.y) / kSectorAngle + kSectorCount / 2.f);
    // An angle of exactly pi would give kSectorCount, one too many.
    return grade * kSectorCount + std::clamp(sector, 0, kSectorCount - 1);
}

// The tightest wedge from the viewpoint round a sector's triangles.
std::array<Vec3, 8> Hull(const SceneryBatch& batch, SceneryBatch::Run run, int sector) {
    // The middle of the sector, reversing the numbering in Classify.
    const float yaw = (float(sector) + 0.5f - kSectorCount / 2.f) * kSectorAngle;
    const Vec3 along{std::sin(yaw), 0, std::cos(yaw)};
    const Vec3 across{along.z, 0, -along.x};
    Vec3 low{1e9f};  // slope across, height, depth along
    Vec3 high{-1e9f};
    for (size_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i) {
        const Vec3 point = batch.part.vertices[batch.part.indices[i]].position - batch.viewpoint;
        const float depth = glm::dot(point, along);
        // Sideways extent is kept as a slope, so the wedge's sides run through the viewpoint and
        // widen with depth.
        const Vec3 measured{glm::dot(point, across) / depth, point.y, depth};
        low = glm::min(low, measured);
        high = glm::max(high, measured);
    }
    std::array<Vec3, 8> hull;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose low or high: i = 5 is high slope, low height and high depth.
        const Vec3 corner{i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z};
        hull[i] = batch.viewpoint + (along + across * corner.x) * corner.z + Vec3{0, corner.y, 0};
    }
    return hull;
}

// Needs batch.viewpoint to be set. Triangles keep their order within a bucket, so those of nearer
// pieces stay first.
void SortIntoSectors(SceneryBatch& batch) {
    std::vector<uint32_t>& indices = batch.part.indices;
    std::vector<std::vector<uint32_t>> buckets(size_t{SceneryBatch::kGradeCount} * kSectorCount);
    for (size_t i = 0; i < indices.size(); i += 3) {
        auto& bucket = buckets[Classify(TriangleAt(batch, i), batch.part.material.doubleSided)];
        bucket.insert(bucket.end(), &indices[i], &indices[i] + 3);
    }

    indices.clear();
    for (int i = 0; i < int(buckets.size()); ++i) {
        const int grade = i / kSectorCount;
        SceneryBatch::Sector& sector = batch.grades[grade][i % kSectorCount];
        sector.run = {uint32_t(indices.size()), uint32_t(buckets[i].size())};
        indices.insert(indices.end(), buckets[i].begin(), buckets[i].end());
        const bool culled = grade != SceneryBatch::kWide && grade != SceneryBatch::kTurnedAway;
        // Hull reads the triangles through the new run, so the bucket's indices must be in place
        // by now.
        if (culled && !buckets[i].empty()) sector.hull = Hull(batch, sector.run, i % kSectorCount);
    }
}

}  // namespace

std::vector<SceneryBatch::Run> SceneryBatch::VisibleRuns(Grade grade, const Lens& lens) const {
    std::vector<Run> runs;
    if (grade == kTurnedAway && glm::distance(lens.eye, viewpoint) <= kViewpointSlack) return runs;

    for (const auto& [run, hull] : grades[grade]) {
        if (run.indexCount == 0 || (grade != kWide && grade != kTurnedAway && !lens.Sees(hull))) continue;
        // Runs of neighbouring sectors touch, and empty ones leave no gap. {100, 30} and {130, 60}
        // become {100, 90}, which needs one run instead of two.
        if (!runs.empty() && runs.back().firstIndex + runs.back().indexCount == run.firstIndex) {
            runs.back().indexCount += run.indexCount;
        } else {
            runs.push_back(run);
        }
    }
    return runs;
}

std::vector<SceneryBatch> MergeScenery(const std::vector<Scenery::Piece>& pieces, Vec3 viewpoint) {
    std::vector<const Scenery::Piece*> nearestFirst;
    nearestFirst.reserve(pieces.size());
    for (const auto& piece : pieces) nearestFirst.push_back(&piece);
    std::ranges::stable_sort(nearestFirst, {}, [&](const Scenery::Piece* piece) {
        return glm::distance(Vec3{piece->placement * Vec4{piece->mesh->bounds.center, 1}}, viewpoint);
    });

    std::vector<SceneryBatch> batches;
    for (const Scenery::Piece* piece : nearestFirst) {
        for (const MeshPart& part : piece->mesh->parts) {
            Append(BatchFor(batches, part.material, piece->castsShadow).part, part, *piece);
        }
    }
    for (SceneryBatch& batch : batches) {
        batch.viewpoint = viewpoint;
        SortIntoSectors(batch);
    }
    return batches;
}

// Collects the large opaque triangles from merged batches. `viewpoint` should be the one they were
// merged for, because the sizes are measured from each batch's own.
SceneryBatch GatherOccluders(const std::vector<SceneryBatch>& batches, Vec3 viewpoint) {
    SceneryBatch occluders{.viewpoint = viewpoint};
    MeshPart& gathered = occluders.part;
    for (const SceneryBatch& batch : batches) {
        if (batch.part.material.coverage != Coverage::Opaque) continue;
        for (size_t i = 0; i < batch.part.indices.size(); i += 3) {
            // Turned-away triangles have negative sizes and drop out here too, even double-sided
            // ones.
            if (PixelsOf(TriangleAt(batch, i)) < kOccluderPixels) continue;
            for (size_t corner = i; corner < i + 3; ++corner) {
                gathered.indices.push_back(uint32_t(gathered.vertices.size()));
                gathered.vertices.push_back(batch.part.vertices[batch.part.indices[corner]]);
            }
        }
    }
    SortIntoSectors(occluders);
    return occluders;
}

}  // namespace dusk
