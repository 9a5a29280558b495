#pragma once

#include "platform/scene/ActiveSet.h"
#include "platform/scene/Component.h"

namespace dusk {

// A component that is in ActiveSet<Kind> while it is live.
template <class Kind>
class Listed : public Component {
public:
    void Enable() override { ActiveSet<Kind>::Add(static_cast<Kind*>(this)); }
    void Disable() override { ActiveSet<Kind>::Remove(static_cast<Kind*>(this)); }
};

}  // namespace dusk
