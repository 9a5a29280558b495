#pragma once

#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"

namespace dusk {

// Shows the camera on its object in a part of the screen: as wide and high, in shares of the root canvas, as the
// parent's rectangle, and placed where the play camera sees the parent's position in the world. Its bottom lies as
// far below that point as its top lies above the bottom of the screen.
class Object3DUI1 : public Component {
public:
    void Start() override;
    void Frame() override;

private:
    Ref<Camera> m_camera1;  // the play camera, or outside a play the main one
    Ref<Widget> parentRect;
};

}  // namespace dusk
