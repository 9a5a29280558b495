#pragma once

#include "platform/ui/Widget.h"

namespace dusk {

// Only what lies under a canvas is drawn and touched. A canvas inside another stays in its parent's rectangle,
// but takes its own turn in the drawing order and escapes its parents' clipping and fading.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : Component(Order::kPlatform), sortOrder(order) {}

    int sortOrder;  // higher is on top; of equals, the one shown last

    void Enable() override;
    void Disable() override;
};

// Fades or switches off its object and all beneath it.
class WidgetGroup : public WidgetPart {
public:
    float alpha = 1;
    bool interactable = true;
    bool takesPointer = true;  // false lets touches through
};

// Hides whatever of its children lies outside its rectangle.
class ClipArea : public WidgetPart {};

}  // namespace dusk
