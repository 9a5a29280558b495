#pragma once

#include "content/screens/menus/MenuFrame.h"

namespace dusk {

// With the first and the last hint of the menu tutorial.
void AddMainScreen(const MenuFrame& frame);
void AddOptions(const MenuFrame& frame);

}  // namespace dusk
