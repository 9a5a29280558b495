#pragma once

#include <array>
#include <vector>

#include "platform/render/Lens.h"
#include "platform/render/Scenery.h"

namespace dusk {

// All of a scenery's triangles of one material. They are sorted into rings round the viewpoint, and each ring into
// sectors, so what a turning camera sees of a ring is one run of indices.
struct SceneryBatch {
    // In drawing order, which is roughly front to back.
    enum Ring {
        kNear,
        kWide,  // triangles too large for a sector; never culled
        kFar,
        kFine,        // triangles of a few pixels, at any distance: light at their corners is enough
        kSpecks,      // those of less than half a pixel, which low quality does without
        kTurnedAway,  // faces that cannot be seen from the viewpoint
        kRingCount,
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

    std::vector<Run> VisibleRuns(Ring ring, const Lens& lens) const;

    MeshPart part;
    bool castsShadow = true;
    Vec3 viewpoint{0};
    std::array<std::array<Sector, kSectorCount>, kRingCount> rings{};
};

std::vector<SceneryBatch> MergeScenery(const std::vector<Scenery::Piece>& pieces, Vec3 viewpoint);

}  // namespace dusk
