#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace dusk {

// Eases its object from one place to the next, round and round.
class Move : public Component {
public:
    std::vector<Vec3> points;
    std::vector<Vec3> orientations;  // Euler angles
    float accuracy = 0.1f;           // the squared distance at which a point is reached

    void Frame() override;

private:
    size_t leg_ = 0;
};

}  // namespace dusk
