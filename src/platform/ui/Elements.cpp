/*
 * Flattens the canvases' object trees into one list in drawing order, and answers pointer queries
 * on it. Collect hands a child a copy of its parent's finished element, so tint, clip and the
 * group switches pass down the tree. HitTest searches the list from its end, and ControlOwner
 * climbs from the hit to the control that would take the touch.
 */
#include "platform/ui/Elements.h"

#include "platform/scene/ActiveSet.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"

namespace dusk {
namespace {

void Apply(WidgetPart& part, Purpose purpose, Element& element) {
    part.Arrange(element.placement.size);
    if (const auto* control = dynamic_cast<const Control*>(&part)) {
        element.catchesPointer |= control->TakesPointer();
        if (purpose != Purpose::Draw) return;
        const Control::Look look = control->CurrentLook();
        element.tint *= look.tint;
        // Children are placed within this scaled rectangle, so they change size with the control.
        element.placement = element.placement.ScaledAboutCentre(look.scale);
    } else if (const auto* group = dynamic_cast<const WidgetGroup*>(&part)) {
        element.tint.a *= group->alpha;
        element.interactable &= group->interactable;
        element.takesPointer &= group->takesPointer;
    } else if (dynamic_cast<const ClipArea*>(&part)) {
        // Intersecting keeps a nested clip area within the outer one.
        element.clip = Intersection(element.clip, element.placement.ScreenRect());
    }
}

// The element arrives with its object set and its placement worked out, and the rest as its parent left it.
void Collect(Element element, Purpose purpose, std::vector<Element>& elements) {
    const Widget* own = element.object->Get<Widget>();
    // Unlike the group switches this is not inherited: it starts anew from the object's own
    // widget, and a control may then turn it on.
    element.catchesPointer = own && own->blocksPointer;
    for (const auto& component : element.object->components()) {
        auto* part = dynamic_cast<WidgetPart*>(component.get());
        if (part && part->enabled()) Apply(*part, purpose, element);
    }
    // A parent goes in before its children, so they are drawn over it and hit first.
    elements.push_back(element);

    for (Object* child : element.object->children()) {
        // CollectElements starts from a nested canvas by itself; going into it here would list it
        // twice.
        if (!child->activeInHierarchy() || child->Get<Canvas>()) continue;
        Element inner = element;
        inner.object = child;
        if (const Widget* widget = child->Get<Widget>()) inner.placement = widget->PlaceIn(element.placement);
        Collect(inner, purpose, elements);
    }
}

}  // namespace

std::vector<Element> CollectElements(Purpose purpose) {
    std::vector<Canvas*> canvases = ActiveSet<Canvas>::All();
    // Stable, so canvases with the same sortOrder keep their order.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);

    std::vector<Element> elements;
    const Rect screen = Placement::OfScreen().ScreenRect();
    for (const Canvas* canvas : canvases) {
        Object& root = canvas->object();
        Collect({.object = &root, .placement = Widget::PlacementOf(root), .clip = screen}, purpose, elements);
    }
    return elements;
}

const Element* HitTest(const std::vector<Element>& elements, Vec2 pixel) {
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if (element->catchesPointer && element->takesPointer && element->Contains(pixel)) return &*element;
    }
    return nullptr;
}

Object* ControlOwner(const Element* element) {
    if (!element || !element->interactable) return nullptr;
    for (Object* object = element->object; object; object = object->parent()) {
        const Control* control = object->Get<Control>();
        if (control && control->TakesPointer()) return object;
        // The canvas's own object is still tried, but nothing above it.
        if (object->Get<Canvas>()) break;
    }
    return nullptr;
}

}  // namespace dusk
