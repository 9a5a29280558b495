#pragma once

#include "platform/scene/Component.h"

namespace dusk {

class Label;
class Picture;
class Widget;

// The banner of a run of head shots.
class Combo1 : public Component {
public:
    Ref<Widget> m_rect;
    Ref<Label> m_txtCombo;   // the count
    Ref<Label> m_txtCombo1;  // the caption
    Ref<Picture> imgCash;
    Ref<Picture> imgGold;
    Ref<Label> txtCash;
    Ref<Label> txtGold;
    bool isShow = false;

    Routine ProcShowCombo(int count, int cash, int gold);
    Routine ProcEndCombo();

private:
    void SetAlpha(float alpha);

    int latestShow_ = 0;
    int latestEnd_ = 0;
};

}  // namespace dusk
