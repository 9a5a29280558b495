#pragma once

#include "platform/core/Math.h"

namespace dusk {

// The interface as a whole. A frame in which no pointer goes down or up lays nothing out.
class Ui {
public:
    // Pixels for one canvas unit.
    static float Scale();
    // Whether a touch there would land on a control or a blocking panel.
    static bool CatchesPointerAt(Vec2 pixel);
    // Whether that finger went down on one, and is still down.
    static bool OwnsFinger(int fingerId);

    // For the frame loop.
    static void RouteInput();
    static void Draw();
};

}  // namespace dusk
