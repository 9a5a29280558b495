#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Placement.h"

namespace dusk {

class Painter;

// Points of a rectangle, as shares of its size.
namespace anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kMidLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// The rectangle of an interface object, in canvas units with y up. It turns (about z) and scales with its object;
// the object's position plays no part. An object without one shares the rectangle of its parent, or the screen's.
// Nothing is cached: change a field at any time.
class Widget : public Component {
public:
    // Shares of the parent's rectangle. Set apart, they stretch this one with it.
    Vec2 anchorMin = anchor::kCentre;
    Vec2 anchorMax = anchor::kCentre;
    Vec2 pivot = anchor::kCentre;  // the point that is placed, and about which it turns and scales
    Vec2 position;                 // of the pivot, from the same point of the anchors
    Vec2 size;                     // added to the distance between the anchors
    bool blocksPointer = false;    // keeps touches from what lies beneath; controls always do
    bool ignoresLayout = false;

    // These three work the layout out from the screen down.
    Placement Place() const { return PlacementOf(object()); }
    Vec2 LaidOutSize() const { return Place().size; }
    Rect ScreenRect() const { return Place().ScreenRect(); }

    // Of the pivot, in pixels.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixel);

    Placement PlaceIn(const Placement& parent) const;
    static Placement PlacementOf(const Object& object);

private:
    Vec2 AnchorPoint(Vec2 parentSize) const { return glm::mix(anchorMin, anchorMax, pivot) * parentSize; }
};

// What a widget shows or does; it sits on the widget's object.
class WidgetPart : public Component {
public:
    WidgetPart() : Component(Order::kPlatform) {}

    Widget& widget() const { return object().Require<Widget>(); }

    // Places its children, whenever the layout is needed.
    virtual void Arrange(Vec2 /*size*/) {}
    virtual void Paint(Painter& /*painter*/, const Placement& /*placement*/, Color /*tint*/) const {}
};

}  // namespace dusk
