#pragma once

#include "platform/scene/Component.h"

namespace dusk {

// These only mark an object.
class LocomotionSimpleAgent : public Component {};
class GeneralSharingiOSBridge : public Component {};

}  // namespace dusk
