#pragma once

#include <array>
#include <vector>

#include "platform/render/Lens.h"
#include "platform/render/Scenery.h"

namespace dusk {

// All of a scenery's triangles of one material. They are graded by how large they look from the viewpoint, and each
// grade is sorted into sectors round it, so what a turning camera sees of a grade is one run of indices.
struct SceneryBatch {
    enum Grade {
        kWide,  // too large for a sector; never culled
        kCoarse,
        kFine,        // a few pixels each, so that light at their corners is enough
        kTurnedAway,  // cannot be seen from the viewpoint
        kGradeCount,
    };
    static constexpr int kSectorCount = 48;
    static constexpr float kViewpointSlack = 0.6f;  // metres that the eye may stray before kTurnedAway must be drawn

    struct Run {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    struct Sector {
        Run run;
        std::array<Vec3, 8> hull{};
    };

    std::vector<Run> VisibleRuns(Grade grade, const Lens& lens) const;

    MeshPart part;
    bool castsShadow = true;
    Vec3 viewpoint{0};
    std::array<std::array<Sector, kSectorCount>, kGradeCount> grades{};
};

std::vector<SceneryBatch> MergeScenery(const std::vector<Scenery::Piece>& pieces, Vec3 viewpoint);

// The solid triangles that hide much of the view, in one batch.
SceneryBatch GatherOccluders(const std::vector<SceneryBatch>& batches, Vec3 viewpoint);

}  // namespace dusk
