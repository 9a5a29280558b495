#pragma once

// What the shop's pages and the upgrade panels show alike.

#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace dusk {

class Slider;

inline constexpr float kStatMaximum = 100;

using Pips = std::vector<Ref<Object>>;

// Shows the pips from `first` up to, but not including, `end`, and hides the others.
void ShowPips(const Pips& pips, int first, int end);

// On a curve, so that a pistol still shows beside a rocket.
void ShowDamage(Slider& bar, int damage);

// "600 / min"; empty for no speed.
std::string SpeedText(int speed);

// A part of the screen's "Detail", by its name.
template <class Part>
Part& DetailPart(const Object& screen, std::string_view name) {
    return screen.Child("Detail").Descendant(name).Require<Part>();
}

}  // namespace dusk
