#pragma once

#include "platform/scene/Component.h"

namespace dusk {

// The kit's components come before the screens that use them, in every lifecycle pass.
class KitComponent : public Component {
public:
    KitComponent() : Component(Order::kWidget) {}
};

// Shows or hides the object of a part that a template may have left out.
inline void ShowPart(const Component* part, bool shown) {
    if (part) part->object().SetActive(shown);
}

}  // namespace dusk
