/*
 * Keeps the picture, name and detail of a shop page in step with the selected row. Wake connects
 * the list's events, and Enable has the derived page build its rows, then selects the remembered
 * index again, since rebuilding replaces the rows.
 */
#include "menus/ShopPage.h"

#include "shell/Audio1.h"

namespace dusk {

void ShopPage::Wake() {
    const auto onSelect = [this](Row& row) {
        m_selectedSlideIndex = row.index;
        m_ImageItem->image = row.imgIcon->image;
        m_TextName->SetText(row.m_label->key);
        ShowSelected(row);
    };
    m_gripSlide1->Init(UI1::GripSlide1::kSelectOne, m_gripSlide1->m_scrollDirection);
    m_gripSlide1->onSelect1.Add({this, onSelect});
    m_gripSlide1->onClick1.Add({this, &ShopPage::onMenuClick});
}

void ShopPage::Enable() {
    AddItems();
    m_gripSlide1->SelectUniqueItem(m_selectedSlideIndex);
}

void ShopPage::onMenuClick(Row& /*item*/) { Audio1::PlayMenuSelected1(); }

ShopPage::Row* ShopPage::RowToActOn() const {
    Row* row = m_gripSlide1->selectedItem();
    if (!row) Audio1::PlayFailure1();
    return row;
}

}  // namespace dusk
