#pragma once

namespace dusk {

// The loading screen and the start-data scene.
void RegisterStartUpScenes();

}  // namespace dusk
