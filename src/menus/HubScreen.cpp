/*
 * Wires the shop and equipment buttons so that a touch plays the menu sound, then has the
 * navigator open the chosen screen.
 */
#include "menus/HubScreen.h"

#include "menus/UIManager.h"
#include "shell/Audio1.h"

namespace dusk {

void HubScreen::BindShopAndEquipment() {
    m_btnShop->OnClick({this, [this] { GoTo(UIManager::instance->shopUI); }});
    m_btnEquipment->OnClick({this, [this] { GoTo(UIManager::instance->equipmentUI); }});
}

void HubScreen::GoTo(Object* screen) const {
    Audio1::PlayMenuSelected1();
    UIManager::instance->Nav(screen, &object());
}

}  // namespace dusk
