#pragma once

namespace dusk {

class Object;
class PlayUIManager;

// The offers of ammunition, a bomb and a continue.
void AddPlayPanels(Object& canvas, PlayUIManager& manager);

}  // namespace dusk
