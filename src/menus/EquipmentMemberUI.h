#pragma once

#include "menus/EquipmentPanel.h"
#include "uikit/GripSlideButton1.h"

namespace dusk {

// The squad's weapons. A member who is given none fights with his basic weapon.
class EquipmentMemberUI : public EquipmentPanel {
public:
    Ref<GripSlideButton1> m_gripMember;
    Ref<Object> m_emptyNote;  // shown while there is no squad

    bool CanEquip(const GripSlideItemButton1& entry) const;
    void EquipToSoldier(GripSlideItemButton1& entry);
    void ResetToSoldier(GripSlideItemButton1& entry);

    void Wake() override;
    void Enable() override;

private:
    void AddMembersGrip();
};

}  // namespace dusk
