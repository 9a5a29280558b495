#pragma once

#include "menus/HubScreen.h"
#include "uikit/GripSlide1.h"

namespace dusk {

class CateItem1;

// The weeks of the campaign, with their progress and locks.
class BattleSelectUI1 : public HubScreen {
public:
    std::vector<ImagePtr> Images;  // one for each week, test weeks aside
    Ref<UI1::ButtonBasic1> m_btnPlay;
    Ref<UI1::GripSlide1> m_gripSlide1;
    Ref<UI1::GripSlideItem1> selectedItem;

    // None for a week that has no picture.
    ImagePtr PictureOf(const CateItem1& week) const;

    void Start() override;
    void Enable() override;
    void Redraw() override;

private:
    void AddItems();
    void SetItems();
    void SelectLatestOpenWeek();
    void OpenWeek();

    bool isInit = false;
    bool isSetScrollPosion = false;
};

}  // namespace dusk
