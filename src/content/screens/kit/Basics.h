#pragma once

// Every builder adds one named child to a parent, and gives back its object or its main component.
// Call them while a scene or a template is being built, so that nothing wakes half made.

#include "content/screens/kit/Box.h"
#include "content/screens/kit/Theme.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Picture.h"
#include "uikit/SetLanguage1.h"

namespace dusk::ui {

// An object, or any component of it.
struct Parent {
    Parent(Object& parent) : object(parent) {}
    Parent(const Component& part) : object(part.object()) {}

    Object& object;
};

// Gives an object its rectangle, or moves the one it has: for the root of a template.
Widget& SetBox(Object& object, const Box& box);

// --- Holders

// The whole screen: at least 1280 x 720 units, 1280 x 960 at 4:3 and 1680 x 720 at 21:9.
Object& AddCanvas(Parent parent, std::string name, int sortOrder = kScreenOrder);
Object& AddGroup(Parent parent, std::string name, const Box& box = Fill());
// They line their shown children up, each at its own size.
Object& AddRow(Parent parent, std::string name, const Box& box, float spacing, Align align = Align::Centre);
Object& AddColumn(Parent parent, std::string name, const Box& box, float spacing, Align align = Align::Start);
Object& AddGrid(Parent parent, std::string name, const Box& box, int columns, Vec2 cellSize, float spacing);

// --- Pictures

Picture& AddPicture(Parent parent, std::string name, const Box& box, ImagePtr image,
                    Picture::Fit fit = Picture::Fit::Contain, Color tint = kWhite);
// One of assets/images/icons, by its bare name. The coloured ones ("item_gold") are never tinted.
Picture& AddIcon(Parent parent, std::string name, const Box& box, const std::string& icon, Color tint = kBone);
Picture& AddColor(Parent parent, std::string name, const Box& box, Color color);
// A white sprite stretched and tinted: "ui/gradient_down", "ui/glow", "ui/vignette".
Picture& AddWash(Parent parent, std::string name, const Box& box, const std::string& sprite, Color tint);
Picture& AddSkin(Parent parent, std::string name, const Box& box, const Skin& skin, Color tint = kWhite);

// A raised panel that touches do not pass through, and a sunken area within one.
Object& AddPanel(Parent parent, std::string name, const Box& box);
Object& AddInset(Parent parent, std::string name, const Box& box);
// Dims and blocks all beneath it.
Picture& AddShade(Parent parent, std::string name = "Shade", float alpha = 0.72f);

// --- Texts. They wrap, then shrink, to fit their box.

Label& AddLabel(Parent parent, std::string name, const Box& box, std::string text, const TextLook& look = kBody);
// Localised. A key that is not in the table shows as it is.
SetLanguage1& AddText(Parent parent, std::string name, const Box& box, std::string key, const TextLook& look = kBody);
// A row of an icon ("Icon") and a number ("Text") that stay together, aligned as the look says. Gives the number.
Label& AddAmount(Parent parent, std::string name, const Box& box, const std::string& icon,
                 const TextLook& look = kNumber);

}  // namespace dusk::ui
