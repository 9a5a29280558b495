#pragma once

#include <vector>

#include "platform/ui/Widget.h"

namespace dusk {

// A widget that answers to pointers. Every control on the touched object hears of the touch.
class Control : public WidgetPart {
public:
    // How the control and all on it are drawn just now.
    struct Look {
        Color tint{1};
        float scale = 1;
    };

    bool interactable = true;

    bool isHeld() const { return !fingers_.empty(); }
    bool isHeldBy(int fingerId) const { return std::ranges::count(fingers_, fingerId) > 0; }
    bool isHovered() const { return hovered == this; }

    // False lets touches through, as if it were no control.
    virtual bool TakesPointer() const { return true; }
    // Whether a drag that begins on it stays with it, instead of scrolling the list it is in.
    virtual bool KeepsDrag() const { return false; }
    virtual Look CurrentLook() const { return {}; }

    // A hidden control lets go of its fingers.
    void Disable() override;

    // For the pointer routing. Positions are pixels.
    void Press(int fingerId, Vec2 position);
    void Release(int fingerId);
    virtual void Dragged(Vec2 /*position*/) {}
    virtual void Clicked() {}
    static inline Ref<Control> hovered;

protected:
    // The first finger has come down; the last one has gone, whatever took it away.
    virtual void Pressed(Vec2 /*position*/) {}
    virtual void Released() {}

private:
    std::vector<int> fingers_;
};

// Reports the start and the end of a hold. Each down is followed by one up.
class PointerTrigger : public Control {
public:
    Event<> onDown;
    Event<> onUp;

    bool KeepsDrag() const override { return true; }

protected:
    void Pressed(Vec2 /*position*/) override { onDown(); }
    void Released() override { onUp(); }
};

}  // namespace dusk
