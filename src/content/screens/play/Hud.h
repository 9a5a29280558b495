#pragma once

namespace dusk {

class Object;
class PlayUIManager;

// Everything drawn over a running play: the gauges, the controls, the banners and the hit overlay.
// Gives the object that holds the controls.
Object& AddHud(Object& canvas, PlayUIManager& manager);

}  // namespace dusk
