#pragma once

namespace dusk {

// Draws what the main camera sees into the framebuffer that is bound, which has the screen's size; black without a
// camera. It leaves that framebuffer bound, with depth testing, culling and blending off. The first call takes the
// current context for the rest of the process.
void DrawWorld();

}  // namespace dusk
