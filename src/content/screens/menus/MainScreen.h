#pragma once

#include "content/screens/menus/MenuFrame.h"

namespace dusk {

class OptionUI1;

// With the first and the last hint of the menu tutorial.
void AddMainScreen(const MenuFrame& frame);
void AddOptions(const MenuFrame& frame);
// The options alone, hidden. `addRules` gives them their component.
OptionUI1& AddOptionsDialog(Object& parent, OptionUI1& (*addRules)(Object& root));

}  // namespace dusk
