#pragma once

// The pieces from which the shop and the equipment screen are put together.

#include "content/screens/kit/Controls.h"
#include "content/screens/kit/Lists.h"
#include "menus/StatDisplay.h"

namespace dusk::ui {

inline constexpr float kShelfHeight = 192;
// The part of a screen's body that its shelf leaves.
inline const Box kAboveShelf = Fill(0, 0, 0, kShelfHeight + 2);

// A row of cards along the bottom of a screen's body.
UI1::GripSlide1& AddWeaponShelf(Parent body);
UI1::GripSlide1& AddMemberShelf(Parent body);

// A lit showcase for one picture.
Object& AddStage(Parent parent, std::string name, const Box& box, Color light = kEmber);

// "Pips": a socket for each upgrade step, about 200 x 16 in all. AddPips lays one set of lights in them.
Object& AddPipSockets(Parent parent, const Box& box);
Pips AddPips(Object& sockets, const std::string& name, Color color);

// A line of a table, 38 high or more: an icon and the stat's name in its left kStatNameWidth.
inline constexpr float kStatNameWidth = 176;
Object& AddStatLine(Parent table, const std::string& stat, const Box& box, const std::string& icon, std::string key);
// From 0 to kStatMaximum.
Slider& AddStatBar(Parent line, std::string name, const Box& box, Color color = kEmber, bool hasTrack = true);

}  // namespace dusk::ui
