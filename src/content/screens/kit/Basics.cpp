/*
 * Turns boxes and looks into objects with their components set up. The builders all come down to
 * AddGroup, which adds a named child and gives it its rectangle through SetBox; the layers above
 * add a component and fill in its fields. Pictures pass through AddPicture, texts through
 * AddLabel, rows and columns through AddStack. What comes back is the live part, so callers go on
 * to change its fields.
 */
#include "content/screens/kit/Basics.h"

namespace dusk::ui {
namespace {

// Leaves `vertical` at its default, which gives a row; AddColumn sets it afterwards.
Stack& AddStack(Parent parent, std::string name, const Box& box, float spacing, Align align) {
    auto& stack = AddGroup(parent, std::move(name), box).Add<Stack>();
    stack.spacing = spacing;
    stack.align = align;
    return stack;
}

}  // namespace

Widget& SetBox(Object& object, const Box& box) {
    // A second widget is not added to an object that has one, so this can also move something
    // already built, as AddDropdown does with its list.
    Widget& widget = object.Get<Widget>() ? object.Require<Widget>() : object.Add<Widget>();
    widget.anchorMin = box.anchorMin;
    widget.anchorMax = box.anchorMax;
    widget.pivot = box.pivot;
    widget.position = box.position;
    widget.size = box.size;
    return widget;
}

Object& AddCanvas(Parent parent, std::string name, int sortOrder) {
    // Without a box the group fills its parent. A canvas that should be smaller needs SetBox
    // afterwards.
    return AddGroup(parent, std::move(name)).Add<Canvas>(sortOrder).object();
}

Object& AddGroup(Parent parent, std::string name, const Box& box) {
    return SetBox(parent.object.AddChild(std::move(name)), box).object();
}

Object& AddRow(Parent parent, std::string name, const Box& box, float spacing, Align align) {
    return AddStack(parent, std::move(name), box, spacing, align).object();
}

Object& AddColumn(Parent parent, std::string name, const Box& box, float spacing, Align align) {
    Stack& stack = AddStack(parent, std::move(name), box, spacing, align);
    stack.vertical = true;
    return stack.object();
}

Object& AddGrid(Parent parent, std::string name, const Box& box, int columns, Vec2 cellSize, float spacing) {
    auto& grid = AddGroup(parent, std::move(name), box).Add<Grid>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = Vec2(spacing);
    return grid.object();
}

Picture& AddPicture(Parent parent, std::string name, const Box& box, ImagePtr image, Picture::Fit fit, Color tint) {
    auto& picture = AddGroup(parent, std::move(name), box).Add<Picture>();
    picture.image = std::move(image);
    picture.fit = fit;
    picture.color = tint;
    return picture;
}

Picture& AddIcon(Parent parent, std::string name, const Box& box, const std::string& icon, Color tint) {
    // The prefix decides: "item_gold" stays white whatever tint is passed, while "trophy" takes
    // the tint. A new coloured icon must use one of these prefixes to keep its colours.
    const bool isColoured = icon.starts_with("item_") || icon.starts_with("pack_");
    return AddPicture(parent, std::move(name), box, Sprite("icons/" + icon), Picture::Fit::Contain,
                      isColoured ? kWhite : tint);
}

Picture& AddColor(Parent parent, std::string name, const Box& box, Color color) {
    return AddPicture(parent, std::move(name), box, nullptr, Picture::Fit::Stretch, color);
}

Picture& AddWash(Parent parent, std::string name, const Box& box, const std::string& sprite, Color tint) {
    return AddPicture(parent, std::move(name), box, Sprite(sprite), Picture::Fit::Stretch, tint);
}

Picture& AddSkin(Parent parent, std::string name, const Box& box, const Skin& skin, Color tint) {
    // A negative inset moves the edges out, so the sprite's margin falls outside the box asked
    // for. With an outset of 10, a centred 100 x 50 box becomes 120 x 70 around the same middle.
    // Children are then laid out in this larger box.
    const Box outer = box.Inset(-skin.outset, -skin.outset);
    Picture& picture = AddPicture(parent, std::move(name), outer, Sprite(skin.sprite), Picture::Fit::Slice, tint);
    picture.border = skin.border;
    picture.hollow = skin.hollow;
    return picture;
}

Object& AddPanel(Parent parent, std::string name, const Box& box) {
    const Picture& panel = AddSkin(parent, std::move(name), box, kPanelSkin);
    panel.widget().blocksPointer = true;
    return panel.object();
}

Object& AddInset(Parent parent, std::string name, const Box& box) {
    return AddSkin(parent, std::move(name), box, kInsetSkin).object();
}

Picture& AddShade(Parent parent, std::string name, float alpha) {
    Picture& shade = AddColor(parent, std::move(name), Fill(), Rgb(0x030406, alpha));
    shade.widget().blocksPointer = true;
    return shade;
}

Label& AddLabel(Parent parent, std::string name, const Box& box, std::string text, const TextLook& look) {
    auto& label = AddGroup(parent, std::move(name), box).Add<Label>();
    label.text = std::move(text);
    label.style = look.style;
    label.color = look.color;
    label.outline = look.outline;
    label.shadow = look.shadow;
    // The edge is stronger with an outline, 0.8, than without one, 0.45. It is worked out here
    // once, so an outline set later on the label leaves it as it is.
    label.edgeColor.a = look.outline > 0 ? 0.8f : 0.45f;
    return label;
}

SetLanguage1& AddText(Parent parent, std::string name, const Box& box, std::string key, const TextLook& look) {
    // The label starts empty and SetText fills it from the key, so the key must be set first.
    auto& text = AddLabel(parent, std::move(name), box, "", look).object().Add<SetLanguage1>();
    text.key = std::move(key);
    text.SetText();
    return text;
}

Label& AddAmount(Parent parent, std::string name, const Box& box, const std::string& icon, const TextLook& look) {
    constexpr float kGap = 6;
    const float side = look.style.size * 1.1f;
    Object& row = AddRow(parent, std::move(name), box, kGap, look.style.align);
    AddIcon(row, "Icon", Sized(side, side), icon, look.color);

    Label& number = AddLabel(row, "Text", Sized(0, side), "", look);
    const bool hasFixedWidth = box.anchorMin.x == box.anchorMax.x;
    // The width left for the number: a 158 wide box with text of 29 gives 158 - 31.9 - 6 = 120.1.
    // When the box stretches with its parent, size.x is not a width but a difference from it, so
    // eight times the text size stands in, 232 here.
    number.hugWidth = hasFixedWidth ? box.size.x - side - kGap : look.style.size * 8;
    return number;
}

}  // namespace dusk::ui
