#pragma once

namespace dusk {

// The one frame loop that both hosts run. Stepping and drawing are separate: a step never depends on a drawing.
class Engine {
public:
    static void Step(float realDelta);
    // Into the framebuffer that is bound, which has the screen's size.
    static void Draw();
};

}  // namespace dusk
