#pragma once

namespace dusk {

class Object;

// The crosshairs and the off-screen markers.
void AddAimDisplay(Object& canvas);

// The pools of hit and explosion effects.
void AddCombatEffects(Object& sceneRoot);

}  // namespace dusk
