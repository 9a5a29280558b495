#pragma once

#include "uikit/GripSlideItem1.h"
#include "uikit/ItemList.h"

namespace dusk::UI1 {

// A scroll list in which one item, or several, can be selected.
class GripSlide1 : public ItemList<GripSlideItem1> {
public:
    static constexpr int kSelectOne = 0, kSelectSeveral = 1;  // in any other mode a click selects nothing
    static constexpr int kHorizontal = 0, kVertical = 1;

    // ResetItems leaves destroyed items in it; selectedItem() passes over them.
    std::vector<Ref<GripSlideItem1>> m_selectedItems;
    int m_selectMode = kSelectOne;
    int m_scrollDirection = kHorizontal;
    Event<GripSlideItem1&> onSelect1;  // after every select and unselect
    Event<GripSlideItem1&> onClick1;   // after the click has changed the selection

    void Init(int selectMode, int scrollDirection);

    // The item's object takes the name, if one is given.
    GripSlideItem1& AddItem1(const std::string& name, std::any obj, ImagePtr icon, const std::string& textKey,
                             const std::string& etcTextKey = "");
    GripSlideItem1& AddItem(const std::string& name, std::any obj1, ImagePtr icon1, std::any obj2, ImagePtr icon2,
                            const std::string& textKey, const std::string& etcTextKey = "");
    void ResetItems(bool isResetRect);

    // The first selected item that is still in the list, or none.
    GripSlideItem1* selectedItem() const;
    void SelectUniqueItem(GripSlideItem1& sItem);
    void SelectMultiItem(GripSlideItem1& sItem);
    void UnSelectItem(GripSlideItem1& sItem);
    // These do nothing for an index with no item.
    void SelectUniqueItem(int index);
    void SelectMultiItem(int index);
    void UnSelectItem(int index);

    void Redraw() override;

private:
    void Enlist(GripSlideItem1& item);
    void Click(GripSlideItem1& item);
};

}  // namespace dusk::UI1
