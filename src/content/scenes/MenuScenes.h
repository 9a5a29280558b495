#pragma once

namespace dusk {

// The menus, and the screen that ends the campaign.
void RegisterMenuScenes();

}  // namespace dusk
