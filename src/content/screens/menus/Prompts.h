#pragma once

#include "content/screens/menus/MenuFrame.h"

namespace dusk {

// The level-up reward and the request for a rating.
void AddLevelPrompts(const MenuFrame& frame);
void AddDailyReward(const MenuFrame& frame);

}  // namespace dusk
