/*
 * Runs a scroll list whose items can be selected by click or by call. Items built into the content
 * come in through Init and new ones through AddItem1, and both pass Enlist, which connects their
 * clicks. Click changes the selection by the mode and then raises onClick1. The selection is held
 * twice, as a flag on each item and in m_selectedItems, so changes should go through the select
 * methods here.
 */
#include "uikit/GripSlide1.h"

#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

namespace dusk::UI1 {

void GripSlide1::Init(int selectMode, int scrollDirection) {
    m_selectMode = selectMode;
    m_scrollDirection = scrollDirection;
    // FindContent also sets content and contentRect, which adding items relies on, so Init comes
    // first.
    for (GripSlideItem1* item : FindContent(20)) Enlist(*item);
}

GripSlideItem1& GripSlide1::AddItem1(const std::string& name, std::any obj, ImagePtr icon, const std::string& textKey,
                                     const std::string& etcTextKey) {
    GripSlideItem1& item = MakeItem();
    if (!name.empty()) item.object().name = name;
    item.SetItem1(name, std::move(obj), std::move(icon), textKey, etcTextKey);
    // Taken before Enlist appends the item, so the first item of an empty list gets 0.
    item.index = int(items.size());
    Enlist(item);
    return item;
}

GripSlideItem1& GripSlide1::AddItem(const std::string& name, std::any obj1, ImagePtr icon1, std::any obj2,
                                    ImagePtr icon2, const std::string& textKey, const std::string& etcTextKey) {
    GripSlideItem1& item = AddItem1(name, std::move(obj1), std::move(icon1), textKey, etcTextKey);
    item.SetItem2(std::move(obj2), std::move(icon2));
    return item;
}

void GripSlide1::Enlist(GripSlideItem1& item) {
    Button& button = item.object().Require<Button>();
    // Keeps an item that is enlisted again, as by a second Init, from answering one click twice.
    button.onClick.Remove(this);
    button.onClick.Add({this, [this, &item] { Click(item); }});
    items.emplace_back(item);
}

void GripSlide1::ResetItems(bool isResetRect) {
    DestroyItems();
    if (isResetRect) contentRect->size.x = kSpareLength;
}

void GripSlide1::Click(GripSlideItem1& item) {
    if (m_selectMode == kSelectOne) {
        SelectUniqueItem(item);
    } else if (m_selectMode == kSelectSeveral) {
        item.Selected() ? UnSelectItem(item) : SelectMultiItem(item);
    }
    onClick1(item);
}

GripSlideItem1* GripSlide1::selectedItem() const {
    for (GripSlideItem1* item : m_selectedItems) {
        // A destroyed item lasts until the frame ends, so its reference alone does not show that
        // it has left the list.
        if (item && std::ranges::count(items, item, &Ref<GripSlideItem1>::get) > 0) return item;
    }
    return nullptr;
}

void GripSlide1::SelectUniqueItem(GripSlideItem1& sItem) {
    // The others are cleared without onSelect1, so listeners hear once, about the new item.
    for (GripSlideItem1* item : items) {
        if (item && item != &sItem) item->set_Selected(false);
    }
    m_selectedItems.clear();
    SelectMultiItem(sItem);
}

void GripSlide1::SelectMultiItem(GripSlideItem1& sItem) {
    sItem.set_Selected(true);
    m_selectedItems.emplace_back(sItem);
    onSelect1(sItem);
}

void GripSlide1::UnSelectItem(GripSlideItem1& sItem) {
    sItem.set_Selected(false);
    const auto entry = std::ranges::find(m_selectedItems, &sItem, &Ref<GripSlideItem1>::get);
    if (entry != m_selectedItems.end()) m_selectedItems.erase(entry);
    onSelect1(sItem);
}

void GripSlide1::SelectUniqueItem(int index) {
    if (HasIndex(index)) SelectUniqueItem(*items[index]);
}

void GripSlide1::SelectMultiItem(int index) {
    if (HasIndex(index)) SelectMultiItem(*items[index]);
}

void GripSlide1::UnSelectItem(int index) {
    if (HasIndex(index)) UnSelectItem(*items[index]);
}

// The content grows to hold its items, and never shrinks here.
void GripSlide1::Redraw() {
    if (!contentRect) return;
    const int axis = m_scrollDirection == kVertical ? 1 : 0;
    // With 10 spare, a content of 300 whose layout prefers 350 grows to 360, and one that prefers
    // 200 stays at 300.
    const float needed = content->Require<Layout>().PreferredSize()[axis] + kSpareLength;
    contentRect->size[axis] = std::max(contentRect->size[axis], needed);
}

}  // namespace dusk::UI1
