#pragma once

#include <string>
#include <vector>

namespace dusk {

// What the last drawn frame cost, without one-off baking.
struct FrameStatistics {
    // One draw call.
    void Count(size_t triangleCount) {
        triangles += int(triangleCount);
        ++drawCalls;
    }

    int triangles = 0;
    int drawCalls = 0;
};

// The renderer's settings. None of this needs a graphics context.
struct Graphics {
    // Low quality drops anti-aliasing, highlights, lamps' beams and the direction of their light, and turns to far
    // meshes sooner.
    static inline const std::vector<std::string> qualityNames{"Mobile1_Low1", "Mobile1_High1"};
    static inline int qualityLevel = 1;  // an index into the names
    static bool IsLowQuality() { return qualityLevel == 0; }

    static inline float renderScale = 1;  // of the 3D picture; the interface is always sharp
    static inline FrameStatistics statistics;
};

}  // namespace dusk
