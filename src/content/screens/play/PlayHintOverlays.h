#pragma once

namespace dusk {

class Object;

// The tutorial play and the hint of the first bonus phases, pointing at the HUD's controls and the ammunition panel.
void AddPlayHints(Object& sceneRoot, Object& controls, Object& ammoPanel);

}  // namespace dusk
