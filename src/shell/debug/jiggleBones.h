#pragma once

#include "platform/render/SpriteView.h"

namespace dusk {

// Makes its bone swing: the bone looks at a weight that hangs on a spring. The figures are for one frame.
class jiggleBones : public Component {
public:
    Vec3 boneAxis = kForward;
    float targetDistance = 18;  // from the bone to the weight's rest place
    float stiffness = 0.02f;
    float mass = 0.3f;
    float damping = 0.2f;
    float gravity = 0.75f;

    bool SquashAndStretch = false;
    float frontStretch = 0.2f;  // for each metre between the weight and its rest place
    float sideStretch = 0.15f;

    bool debugMode = true;  // draws rays to the rest place and to the weight

    void Start() override;
    void Frame() override;

private:
    Vec3 RestPlace() const;
    LineView& AddRay(Color color);
    void ShowRay(LineView& ray, Vec3 end) const;

    Quat restRotation_;
    Vec3 weight_;
    Vec3 velocity_;
    Ref<LineView> restRay_, weightRay_;
};

}  // namespace dusk
