#pragma once

namespace dusk {

// Gives the platform's services their screens: the advert card, the leaderboards and the toast. Each is made when it is
// asked for, over whatever scene is open, and outlasts a change of scene.
void ConnectServiceScreens();

}  // namespace dusk
