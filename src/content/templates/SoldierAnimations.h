#pragma once

#include <string>

#include "platform/animation/AnimatorController.h"

namespace dusk {

// How a squad member raises a gun on the trigger "Aim". The holds are Rifle, Pistol, Dual, Heavy and Launcher.
// One set serves all members: each plays it with his own clips.
AnimatorControllerPtr SoldierAnimations(const std::string& hold);

}  // namespace dusk
