#pragma once

#include "data/phases/PhaseInfo.h"
#include "uikit/ButtonBasic1.h"
#include "uikit/GripSlide1.h"

namespace dusk {

// Lets the player pick who fights in a phase, and starts it.
class DeploymentUI1 : public Component {
public:
    Ref<UI1::GripSlide1> m_gripSlide1;
    Ref<Label> m_textCount, m_textMaxCount;
    Ref<UI1::ButtonBasic1> m_btnPlay;
    Ref<Object> pickNote, emptyNote;  // the second takes over when there is nobody to pick

    void Init(const PhasePtr& phase);

    void Wake() override;

private:
    void AddMembersSlots(const OwnedSoldiers* oSoldiers) const;
    void AutoSelect();
    void onMenuClick(UI1::GripSlideItem1& item);
    void ShowCount(int outOf) const;
    void Play() const;

    PhasePtr m_phase;
    int m_selectCount = 0;
};

}  // namespace dusk
