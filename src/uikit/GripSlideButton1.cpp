/*
 * Fills a horizontal strip of items and reports which of an item's two buttons was pressed. Init
 * takes over the items built into the content, and the longer AddItem makes new ones. Both end in
 * the shorter AddItem, which connects the buttons and lists the item.
 */
#include "uikit/GripSlideButton1.h"

namespace dusk {
namespace {

void ShowIcon(Picture* picture, ImagePtr icon) {
    if (!picture) return;
    // No icon hides the picture, so that no empty frame is left.
    ShowPart(picture, icon != nullptr);
    picture->image = std::move(icon);
    picture->fit = Picture::Fit::Contain;
}

}  // namespace

void GripSlideItemButton1::SetItem(std::any obj1, ImagePtr icon1, std::any obj2, ImagePtr icon2,
                                   const std::string& textKey) {
    ShowIcon(imgIcon1, std::move(icon1));
    m_obj1 = std::move(obj1);
    label->SetText(textKey);
    SetItem2(std::move(obj2), std::move(icon2));
}

void GripSlideItemButton1::SetItem2(std::any obj2, ImagePtr icon2) {
    ShowIcon(imgIcon2, std::move(icon2));
    m_obj2 = std::move(obj2);
}

void GripSlideButton1::Init() {
    for (GripSlideItemButton1* item : FindContent(kSpareLength)) AddItem(*item);
}

GripSlideItemButton1& GripSlideButton1::AddItem(GripSlideItemButton1& item) {
    // Either button may be left out of the item. The event passes the item, so one listener can
    // serve the whole strip.
    if (item.m_button1) item.m_button1->OnClick({this, [this, &item] { onClick1(item); }});
    if (item.m_button2) item.m_button2->OnClick({this, [this, &item] { onClick2(item); }});
    items.emplace_back(item);
    return item;
}

GripSlideItemButton1& GripSlideButton1::AddItem(std::any obj1, ImagePtr icon1, std::any obj2, ImagePtr icon2,
                                                const std::string& label) {
    GripSlideItemButton1& item = MakeItem();
    item.SetItem(std::move(obj1), std::move(icon1), std::move(obj2), std::move(icon2), label);
    // Three new items of 100 on an empty strip give 10 + 300 = 310.
    contentRect->size.x += item.object().Require<Widget>().size.x;
    return AddItem(item);
}

void GripSlideButton1::ResetItems() {
    DestroyItems();
    contentRect->size.x = kSpareLength;
}

void GripSlideButton1::SelectItem(int index) {
    // An index with no item leaves the earlier selection as it is.
    if (HasIndex(index)) SelectItem(*items[index]);
}

}  // namespace dusk
