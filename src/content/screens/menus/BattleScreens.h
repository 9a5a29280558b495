#pragma once

#include "content/screens/menus/MenuFrame.h"

namespace dusk {

// The weeks, the phases of a week, and the deployment of the squad.
void AddCampaignScreens(const MenuFrame& frame);
// The choice of a map, and the screen of one map.
void AddEndlessScreens(const MenuFrame& frame);

}  // namespace dusk
