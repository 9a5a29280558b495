#pragma once

#include "content/maps/MapBuilder.h"
#include "content/screens/kit/Controls.h"
#include "platform/render/Camera.h"

namespace dusk::workbench {

// What the test scenes are made of.

inline constexpr float kBarHeight = 56;

// The proving yard at "day", "sunset" or "night".
BuiltMap AddYard(Object& root, const std::string& time);
Camera& AddCamera(Object& parent, Vec3 position, Vec3 lookingAt);
// A weapon's model as a third person holds it.
void BuildRifle(Object& rifle);

// A canvas over a plain backdrop; gives the room above the bar.
Object& AddDesk(Object& root);
// A titled panel; gives the room below its title.
Object& AddCard(ui::Parent parent, const std::string& title, const ui::Box& box);
// A small button, for a row, a column or a grid.
UI1::ButtonBasic1& AddAction(ui::Parent parent, std::string name, std::string caption, Callback<> action = {},
                             float width = 220);
// A row of a column with a caption; gives the room for a control at its right.
Object& AddField(Object& column, const std::string& caption);

// Runs in every frame for as long as the object is shown.
void EachFrame(Object& object, std::function<void()> action);

}  // namespace dusk::workbench
