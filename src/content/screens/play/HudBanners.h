#pragma once

namespace dusk {

class Object;
class PlayUIManager;

// The parts of the HUD that come and go.
void AddHitOverlay(Object& canvas, PlayUIManager& manager);
void AddHitMarkers(Object& canvas);  // with the combo banner
void AddEndlessScore(Object& canvas, PlayUIManager& manager);
void AddCentreBanner(Object& canvas, PlayUIManager& manager);

}  // namespace dusk
