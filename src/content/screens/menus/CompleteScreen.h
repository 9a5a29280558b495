#pragma once

namespace dusk {

class Object;

// What the player sees after winning the last phase of the campaign.
void AddCompleteScreen(Object& scene);

}  // namespace dusk
