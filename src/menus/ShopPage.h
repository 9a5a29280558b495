#pragma once

#include "platform/scene/Component.h"
#include "uikit/GripSlide1.h"

namespace dusk {

// A page of the shop: a list in which one row is selected, and a detail that follows the selection.
class ShopPage : public Component {
public:
    using Row = UI1::GripSlideItem1;

    Ref<UI1::GripSlide1> m_gripSlide1;
    Ref<Picture> m_ImageItem;
    Ref<SetLanguage1> m_TextName;
    int m_selectedSlideIndex = 0;

    // Builds the list afresh.
    virtual void AddItems() = 0;

    void Wake() override;
    // Prices, locks and amounts follow the player, so each showing builds the list again.
    void Enable() override;

protected:
    virtual void ShowSelected(Row& row) = 0;
    virtual void onMenuClick(Row& item);
    // With nothing selected it sounds the refusal, and gives none.
    Row* RowToActOn() const;
};

}  // namespace dusk
