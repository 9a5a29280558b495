#pragma once

#include "platform/ui/Widget.h"

namespace dusk {

// Shows the camera on its object in a part of the screen that follows the parent's rectangle. The two coincide when
// the parent's pivot is on its left edge, and as far below its top as it is above the bottom of the screen.
class Object3DUI1 : public Component {
public:
    void Start() override { parentRect = Ref(object().parent())->Require<Widget>(); }
    void Frame() override;

private:
    Ref<Widget> parentRect;
};

}  // namespace dusk
