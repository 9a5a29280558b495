/*
 * Lists a canvas in ActiveSet<Canvas> from Enable until Disable.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/ActiveSet.h"

namespace dusk {

void Canvas::Enable() { ActiveSet<Canvas>::Add(this); }

void Canvas::Disable() { ActiveSet<Canvas>::Remove(this); }

}  // namespace dusk
