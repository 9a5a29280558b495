#pragma once

#include <vector>

#include "platform/ui/Widget.h"

namespace dusk {

// A shown object of the interface, with all that it inherits worked out. Valid until objects change.
struct Element {
    Object* object = nullptr;
    Placement placement;
    Rect clip;  // pixels
    Color tint{1};
    bool interactable = true;
    bool takesPointer = true;  // false in a group that lets touches through
    bool catchesPointer = false;

    bool Contains(Vec2 pixel) const { return clip.Contains(pixel) && placement.Contains(pixel); }
};

// Lays out every canvas; the elements come in drawing order. A pressed button shrinks only as it is drawn.
enum class Purpose { Touch, Draw };
std::vector<Element> CollectElements(Purpose purpose);

// The topmost element that catches a pointer at that pixel, or none.
const Element* HitTest(const std::vector<Element>& elements, Vec2 pixel);

// The element's object, or the nearest above it, that has a control; none if there is none or its group is off.
Object* ControlOwner(const Element* element);

}  // namespace dusk
