#pragma once

namespace dusk {

class Object;

void BuildMenuScene(Object& root);

// The menus, and the screen that ends the campaign.
void RegisterMenuScenes();

}  // namespace dusk
