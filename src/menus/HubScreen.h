#pragma once

#include "uikit/ButtonBasic1.h"

namespace dusk {

// A screen from which the shop and the equipment are one touch away.
class HubScreen : public Component {
public:
    Ref<UI1::ButtonBasic1> m_btnShop, m_btnEquipment;

protected:
    void BindShopAndEquipment();
    // With the menu sound, and this screen as the way back.
    void GoTo(Object* screen) const;
};

}  // namespace dusk
