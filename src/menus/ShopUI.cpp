/*
 * Switches between the pages of the shop and opens it at a given tab from elsewhere. tabIndex is
 * static, so the last tab is known without a ShopUI at hand; both SelectTab and the strip's own
 * listener keep it current.
 */
#include "menus/ShopUI.h"

#include "menus/UIManager.h"
#include "shell/Audio1.h"

namespace dusk {

void ShopUI::OpenTab(int index) {
    UIManager& menus = *UIManager::instance;
    Audio1::PlayMenuSelected1();
    menus.Nav(menus.shopUI, menus.m_CurrUI);
    menus.shopUI->Require<ShopUI>().SelectTab(index);
}

void ShopUI::SelectTab(int index) {
    tabIndex = index;
    m_tabs->SelectTab(index, false);
}

void ShopUI::Wake() {
    // Pages start hidden, which leaves it to the tabs to show the chosen one.
    for (Object* page : UIs) page->SetActive(false);
}

// The player may have left from an upgrade panel, which had hidden its page.
void ShopUI::Enable() {
    if (m_tabs->m_selectedItem) m_tabs->m_selectedItem->set_selected(true);
}

void ShopUI::Start() {
    m_tabs->OnSelected([](int index, bool /*isInitial*/) {
        tabIndex = index;
        Audio1::PlayMenuSelected1();
        // A menu opened over the previous page does not stay open over the next.
        UIManager::CloseOpenedMenu1(true);
    });
    m_btnEquipment->OnClick([] {
        Audio1::PlayMenuSelected1();
        UIManager::instance->Nav(UIManager::instance->equipmentUI, nullptr);
    });
}

}  // namespace dusk
