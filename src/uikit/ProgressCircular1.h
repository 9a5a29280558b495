#pragma once

#include "platform/ui/Picture.h"
#include "uikit/KitComponent.h"

namespace dusk {

// The busy spinner. A radial fill can only begin at a quarter turn, so its arc is two fills that meet there.
class ProgressCircular1 : public KitComponent {
public:
    bool m_autoStart = false;
    bool m_showInStart = false;
    bool m_isBackScreen = true;
    Ref<Picture> m_imageBack;
    Ref<Picture> m_imageProgress1;  // the head of the arc, clockwise
    Ref<Picture> m_imageProgress2;  // its tail
    float m_speed = 1;
    float m_length = 0.75f;  // turns

    bool mIsProgress = false;
    float mFill = 0;  // turns so far

    void StartProgress() { SetSpinning(true); }
    void StopProgress() { SetSpinning(false); }
    void Progress(float fill);

    void Wake() override;
    void Start() override;
    void Frame() override;

private:
    void SetSpinning(bool spinning);
};

}  // namespace dusk
