#pragma once

namespace dusk {

// For the frame loop.
class Animation {
public:
    // Moves every animator and clip player on by this frame's game time.
    static void Advance();
    // Brings every animated node up to date. Needed only before drawing, and changes nothing that the game can see.
    static void PoseAll();
};

}  // namespace dusk
