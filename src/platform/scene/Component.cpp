/*
 * Passes each change of the switch to Lifecycle, and logs what Guarded catches, even once the
 * object is gone.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"

namespace dusk {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Lifecycle::Settle(*this);
}

void Component::Report(const std::exception& error) const {
    Log::Uncaught(object_ ? object_->Path() : "a destroyed object", error);
}

}  // namespace dusk
