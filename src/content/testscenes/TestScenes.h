#pragma once

namespace dusk {

// The scenes that show the developer tools and the older variants (docs/test-scenes.md). No screen of the game leads
// to them.
void RegisterTestScenes();

}  // namespace dusk
