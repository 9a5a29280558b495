/*
 * Walks the tutorial through equipping: enabling the panel, choosing a weapon and equipping it
 * each start the next hint.
 */
#include "menus/EquipmentPanel.h"

#include "play/tutorial/TutorialUI.h"
#include "shell/Audio1.h"
#include "shell/TutorialManager.h"

namespace dusk {

void EquipmentPanel::Wake() {
    const auto onWeaponClick = [this](UI1::GripSlideItem1&) {
        // The tabs share the weapon list, so a panel that is not live ignores its clicks.
        if (isLive()) m_tutorialUI2->Init(TutorialManager::isTutorial);
    };
    equipmentUI->m_gripSlide1->onClick1.Add({this, onWeaponClick});
}

void EquipmentPanel::Enable() { m_tutorialUI1->Init(TutorialManager::isTutorial); }

void EquipmentPanel::FinishEquipping() const {
    Audio1::PlayEquip1();
    equipmentUI->UpdateGripEquipmentImge();
    m_tutorialUI3->Init(TutorialManager::isTutorial);
}

}  // namespace dusk
