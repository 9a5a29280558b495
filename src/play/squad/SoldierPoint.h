#pragma once

#include "platform/scene/Component.h"

namespace dusk {

// A place for a squad member, with the sector that he covers first.
class SoldierPoint : public Component {
public:
    // Degrees of yaw from the point's forward.
    float MinimumY = -90;
    float MaximumY = 90;

    void Init() {
        forward = object().forward();
        m_minY = MinimumY + 360;
        m_maxY = MaximumY;
    }

    bool WithinRange(Vec3 direct) const {
        const float yaw = WrapUnsigned(YawOf(direct) - YawOf(forward));
        return yaw <= m_maxY || yaw >= m_minY;
    }

private:
    float m_minY = 270;
    float m_maxY = 90;
    Vec3 forward = kForward;
};

}  // namespace dusk
