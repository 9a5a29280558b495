#pragma once

#include "data/player/OwnedWeapons.h"
#include "uikit/ButtonBasic1.h"
#include "uikit/GripSlide1.h"
#include "uikit/Tabs1.h"

namespace dusk {

// The equipment screen: the owned weapons in a list, under a panel for the player's hands or one for the squad.
class EquipmentUI : public Component {
public:
    static inline int tabIndex = 0;

    Ref<UI1::Tabs1> m_tabs;
    Ref<UI1::GripSlide1> m_gripSlide1;
    Ref<UI1::ButtonBasic1> m_btnShop;
    int m_selectedSlideIndex = 0;

    void AddGripSlide();
    // Shows on each entry how many of its copies are free.
    void UpdateGripEquipmentImge();
    // The copies of a model that are in the player's hands or the squad's.
    static int EquipedCound(std::string_view modelKey);
    // The entry's weapon; none without an entry, or if every copy is in use.
    static OwnedWeapons::ItemPtr FreeWeapon(const UI1::GripSlideItem1* entry);

    void Wake() override;
    void Enable() override;
    void Start() override;

private:
    void onMenuClick(UI1::GripSlideItem1& item);
};

}  // namespace dusk
