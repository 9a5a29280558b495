#pragma once

#include "menus/EquipmentUI.h"

namespace dusk {

class TutorialUI;

// One tab of the equipment screen. It hands out the weapon that is selected in the screen's list.
class EquipmentPanel : public Component {
public:
    Ref<EquipmentUI> equipmentUI;
    // Select a weapon, equip it, move on.
    Ref<TutorialUI> m_tutorialUI1, m_tutorialUI2, m_tutorialUI3;

    const UI1::GripSlideItem1* selectedEntry() const { return equipmentUI->m_gripSlide1->selectedItem(); }

    void Wake() override;
    void Enable() override;

protected:
    void FinishEquipping() const;
};

}  // namespace dusk
