#pragma once

#include "uikit/TutorialMembrane1.h"

namespace dusk {

// One hint of the tutorial: the screen dims round a hole that closes in on a control, and an arrow nods at it.
// It runs in real time. Touches are blocked until the hole has all but closed.
class TutorialUI : public Component {
public:
    static constexpr float kMargin = 20;  // canvas units left clear round the hole

    Ref<Picture> m_imgArrow;
    bool isInit = false;
    bool m_isTutorial = false;

    // True shows it from the beginning, and hides the others under the same root. False hides it.
    void Init(bool isTutorial);
    static void HideAll();

    // Moves the place at which the hole comes to rest.
    void SetRest(Vec2 position, Vec2 size);

    void Wake() override;
    void Frame() override;

private:
    void MoveArrow(float steps);
    void SetCavitySize(float extra);
    void AlignMembrane();

    Ref<TutorialMembrane1> membrane_;
    Vec2 initPositionArrow, initCavityPosition, initCavityRect;
    float m_cavityVal = 0;  // how much bigger than at rest the hole is
    int initWait = 0;       // frames
    float m_arrowPosition = 0;
    float m_operator = 1;
};

}  // namespace dusk
