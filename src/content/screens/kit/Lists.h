#pragma once

#include "content/screens/kit/Basics.h"
#include "platform/ui/ScrollView.h"
#include "uikit/GripSlide1.h"
#include "uikit/GripSlideButton1.h"

namespace dusk::ui {

struct ItemLook {
    Vec2 size;
    Picture::Fit fit = Picture::Fit::Contain;  // Cover for a photograph
    int stars = 0;                             // how many of the three a perfect result lights
    float iconWidth = 0;                       // rows only: the room for the first picture, at the left
    float icon2Width = 0;                      // rows only: for the second, at the right
    Builder extras;                            // adds to, or changes, the finished item
};

// Both have every mark of a GripSlideItem1. A card is a picture over a caption, from about 170 x 170;
// a row is a caption between its pictures, from about 360 x 72.
TemplatePtr CardItem(ItemLook look);
TemplatePtr RowItem(ItemLook look);

// "Viewport/Content" with a scroll bar, and nothing in it.
ScrollView& AddScrollView(Parent parent, std::string name, const Box& box, bool vertical);

// Make the box 32 more than the items across, for their glow and the scroll bar. The screen calls Init.
UI1::GripSlide1& AddHorizontalList(Parent parent, std::string name, const Box& box, TemplatePtr item);
// Across, the items take `columns` times their width, with 12 between them.
UI1::GripSlide1& AddVerticalList(Parent parent, std::string name, const Box& box, TemplatePtr item, int columns = 1);

// Cards with a portrait, a weapon, and two buttons: "Button1" with a caption, "Button2" with an icon.
// The card is from about 230 x 250.
GripSlideButton1& AddButtonStrip(Parent parent, std::string name, const Box& box, Vec2 cardSize, std::string key1,
                                 std::string icon2);

}  // namespace dusk::ui
