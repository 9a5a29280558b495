/*
 * Makes a popup on the scene's canvas, marked so that closing destroys it.
 */
#include "uikit/MessageManager.h"

namespace dusk {

UI1::PopupUI1& MessageManager::popup1() {
    auto& popup = instance->m_popupPrefab->Instantiate(instance->m_canvas).Require<UI1::PopupUI1>();
    popup.m_isInstantiated = true;
    return popup;
}

}  // namespace dusk
