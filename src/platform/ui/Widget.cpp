/*
 * Finds where a widget lies by climbing to the root, whose rectangle is the screen, and placing
 * each object in its parent's on the way back down. The parent's parts arrange their children
 * before the child's own fields are read, so asking for a placement can move siblings.
 */
#include "platform/ui/Widget.h"

namespace dusk {
namespace {

// The rectangle in which the object is placed, with the object's siblings arranged in it.
Placement ArrangedParent(const Object& object) {
    const Object* parent = object.parent();
    if (!parent) return Placement::OfScreen();

    Placement placement = Widget::PlacementOf(*parent);
    for (const auto& component : parent->components()) {
        auto* part = dynamic_cast<WidgetPart*>(component.get());
        if (part && part->enabled()) part->Arrange(placement.size);
    }
    return placement;
}

}  // namespace

Placement Widget::PlacementOf(const Object& object) {
    const Placement parent = ArrangedParent(object);
    const Widget* widget = object.Get<Widget>();
    return widget ? widget->PlaceIn(parent) : parent;
}

// Anchors 0 and 1 in a parent 200 wide with a size of -20 give a width of 180; a negative result
// becomes 0.
Placement Widget::PlaceIn(const Placement& parent) const {
    const Quat rotation = object().localRotation();
    const Vec3 scale = object().localScale();
    const auto onScreen = [&](Vec3 direction) { return parent.xAxis * direction.x + parent.yAxis * direction.y; };

    Placement placement{.xAxis = onScreen(rotation * kRight * scale.x),
                        .yAxis = onScreen(rotation * kUp * scale.y),
                        .size = glm::max((anchorMax - anchorMin) * parent.size + size, 0.0f)};
    // The new placement has no origin yet, so its ToScreen yields just the pivot's offset, which
    // is taken from the pivot's place on the screen.
    placement.origin =
        parent.ToScreen(AnchorPoint(parent.size) + position) - placement.ToScreen(pivot * placement.size);
    return placement;
}

Vec2 Widget::ScreenPosition() const {
    const Placement placement = Place();
    return placement.ToScreen(pivot * placement.size);
}

void Widget::SetScreenPosition(Vec2 pixel) {
    const Placement parent = ArrangedParent(object());
    position = parent.ToLocal(pixel) - AnchorPoint(parent.size);
}

}  // namespace dusk
