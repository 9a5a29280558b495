#pragma once

namespace dusk {

// One scene for each map and time of day.
void RegisterPlayScenes();

}  // namespace dusk
