#pragma once

#include "content/screens/menus/MenuFrame.h"

namespace dusk {

// Each builds its screen hidden, with the tutorial's hints on it, and tells the navigator.
void AddShop(const MenuFrame& frame);
void AddEquipment(const MenuFrame& frame);
void AddExtraPlays(const MenuFrame& frame);
void AddCodePanel(const MenuFrame& frame);

}  // namespace dusk
