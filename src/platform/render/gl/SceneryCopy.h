#pragma once

#include <deque>
#include <optional>

#include "platform/render/MergedScenery.h"
#include "platform/render/gl/Gl.h"

namespace dusk::gl {

// A scenery, merged and on the device.
struct SceneryCopy {
    struct Batch {
        explicit Batch(SceneryBatch merged)
            : geometry(merged.part.vertices, merged.part.indices),
              indexCount(merged.part.indices.size()),
              layout(std::move(merged)) {
            layout.part = {.material = layout.part.material};
        }

        Geometry geometry;
        size_t indexCount;
        SceneryBatch layout;  // without its vertices and indices
    };

    explicit SceneryCopy(const Scenery& scenery) : viewpoint(scenery.viewpoint) {
        std::vector<SceneryBatch> merged = MergeScenery(*scenery.pieces(), viewpoint);
        occluders.emplace(GatherOccluders(merged, viewpoint));
        for (SceneryBatch& batch : merged) batches.emplace_back(std::move(batch));
    }

    static inline int lastSerial = 0;
    int serial = ++lastSerial;  // tells a copy from one that had its address before
    Vec3 viewpoint;
    std::deque<Batch> batches;
    std::optional<Batch> occluders;
};

}  // namespace dusk::gl
