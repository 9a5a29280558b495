#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace dusk {

// An upright body with its feet at its object. It goes only where it is told to, gravity included: the scenery stops
// it, and it slides along walls and takes steps and slopes in its stride. Nothing else notices it.
class WalkingBody : public Component {
public:
    float radius = 0.35f;
    float height = 1.8f;
    float stepHeight = 0.35f;

    void Move(Vec3 displacement);
    // The last move ended on the ground.
    bool isGrounded() const { return isGrounded_; }

private:
    // Moves `feet` as far along the way as is free. Gives the normal of what stopped it.
    std::optional<Vec3> Advance(Vec3& feet, Vec3 way) const;
    void Slide(Vec3& feet, Vec3 way) const;

    bool isGrounded_ = false;
};

}  // namespace dusk
