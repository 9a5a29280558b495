#pragma once

#include <functional>

#include "platform/ui/Canvas.h"
#include "play/tutorial/TutorialUI.h"

namespace dusk {

// Keeps the hole, the arrow and the caption of a TutorialUI on a control, wherever the screen's shape puts it.
// It also sees to it that a hint never holds the player at something that cannot be done.
class TutorialFocus : public Component {
public:
    // Asked each frame, since the items of a list come and go. The hint is out of sight while the target is
    // missing, hidden or covered.
    std::function<Object*()> target;
    // Optional. The hint goes as soon as this says no, or its control is disabled.
    std::function<bool()> canBeDone;

    Ref<TutorialUI> overlay;
    Ref<WidgetGroup> veil;
    Ref<Widget> pointer;  // holds the arrow; its x axis is turned away from the hole
    Ref<Widget> caption;

    void Redraw() override;

private:
    void Surround(const Object& aim);
    void PlaceBeside(Rect hole, Vec2 screen);
};

}  // namespace dusk
