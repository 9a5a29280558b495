#pragma once

#include "uikit/ButtonBasic1.h"
#include "uikit/ButtonItem1.h"
#include "uikit/ItemList.h"

namespace dusk {

// One item of a GripSlideButton1: two pictures, a caption and two buttons.
class GripSlideItemButton1 : public UI1::ButtonItem1 {
public:
    Ref<UI1::ButtonBasic1> m_button1, m_button2;
    Ref<Picture> imgIcon1, imgIcon2;
    Ref<SetLanguage1> label;
    std::any m_obj1;

    void SetItem(std::any obj1, ImagePtr icon1, std::any obj2, ImagePtr icon2, const std::string& textKey);
    void SetItem2(std::any obj2, ImagePtr icon2);
};

// A horizontal strip of items with two buttons each.
class GripSlideButton1 : public ItemList<GripSlideItemButton1> {
public:
    Ref<GripSlideItemButton1> m_selectedItem;
    Event<GripSlideItemButton1&> onClick1;  // the item's first button
    Event<GripSlideItemButton1&> onClick2;

    void Init();
    GripSlideItemButton1& AddItem(GripSlideItemButton1& item);
    GripSlideItemButton1& AddItem(std::any obj1, ImagePtr icon1, std::any obj2, ImagePtr icon2,
                                  const std::string& label);
    void ResetItems();

    // Nothing shows it.
    void SelectItem(GripSlideItemButton1& sItem) { m_selectedItem = sItem; }
    void SelectItem(int index);
};

}  // namespace dusk
