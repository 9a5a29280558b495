#pragma once

#include "menus/EquipmentPanel.h"

namespace dusk {

// The player's two hands. The first can be changed, but never emptied.
class EquipmentPlayerUI : public EquipmentPanel {
public:
    Ref<UI1::ButtonBasic1> m_btnEquip1, m_btnEquip2, m_btnRemove2;

    static bool CanEquip(int index, const UI1::GripSlideItem1* selectedItem);
    void Equip(int index, const UI1::GripSlideItem1* selectedItem);
    void Remove(int index);

    void Wake() override;
    void Enable() override;

private:
    void SetHands();
    void SetEquipmentImge(int index, const OwnedWeapons::ItemPtr& ow);
};

}  // namespace dusk
