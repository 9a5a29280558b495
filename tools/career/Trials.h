#pragma once

#include <optional>
#include <string>

namespace dusk {

class Bot;
class Driver;

// Fights with an arranged kit.

// How tough a horde the bot holds off with that gun alone: the health rate at which it wins about half of a set of
// campaign phases.
float MeasureGun(Driver& driver, Bot& bot, const std::string& modelKey, int level, int fights);

// Plays "city" or "airport" from its first wave with the best of everything until the player falls, and gives the wave
// in which that happens; none if the player is still standing once `waves` are cleared.
std::optional<int> HoldEndless(Driver& driver, Bot& bot, const std::string& map, int waves);

}  // namespace dusk
