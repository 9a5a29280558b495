/*
 * Lays out the interface as for touches and reports what is shown and where it can be tapped.
 * ListShown goes through the whole list, while Reach scrolls to one object first and then looks it
 * up. Both rely on TapPoint, which puts sample pixels through HitTest and ControlOwner, so a
 * control under something else is not reported as tappable there.
 */
#include "platform/ui/Inspector.h"

#include "platform/ui/Elements.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLayout.h"

namespace dusk::inspector {
namespace {

Rect VisiblePart(const Element& element) { return Intersection(element.placement.ScreenRect(), element.clip); }

bool IsDrawn(const Element& element) {
    const Picture* picture = element.object->Get<Picture>();
    const Label* label = element.object->Get<Label>();
    return element.tint.a > 0 && ((picture && picture->enabled() && picture->color.a > 0) ||
                                  (label && label->enabled() && label->color.a > 0 && !label->text.empty()));
}

// The middle of the element if it can, else whichever part of it is not covered.
std::optional<Vec2> TapPoint(const std::vector<Element>& elements, const Element& element) {
    // The owner may be an ancestor, so a label inside a button is tappable by way of the button.
    const Object* owner = ControlOwner(&element);
    const Rect visible = VisiblePart(element);
    if (!owner || IsEmpty(visible)) return std::nullopt;
    const Control& control = owner->Require<Control>();
    if (!control.isLive() || !control.interactable) return std::nullopt;

    for (const Vec2& share :
         {anchor::kCentre, Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f), Vec2(0.5f, 0.2f), Vec2(0.5f, 0.8f)}) {
        // If the visible part runs from 100 to 200 across, the shares 0.2, 0.5 and 0.8 try 120,
        // 150 and 180.
        const Vec2 pixel = visible.min() + visible.size() * share;
        // Owners are compared, not elements, since the hit may be another child of the same
        // control.
        if (ControlOwner(HitTest(elements, pixel)) == owner) return pixel;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Shown> ListShown() {
    const std::vector<Element> elements = CollectElements(Purpose::Touch);
    std::vector<Shown> list;
    for (const Element& element : elements) {
        if (!element.catchesPointer && !IsDrawn(element)) continue;
        // A sliver within the clip is enough for inView; tappable asks for a sample point that
        // gets through.
        Shown shown{.object = element.object,
                    .rect = element.placement.ScreenRect(),
                    .inView = !IsEmpty(VisiblePart(element)),
                    .tappable = TapPoint(elements, element).has_value()};
        if (const Label* label = element.object->Get<Label>(); label && !label->text.empty()) {
            const TextLayout& layout = label->LayOut(element.placement.size);
            shown.text = label->text;
            shown.clipped = layout.overflows || layout.lacksGlyph;
        }
        list.push_back(std::move(shown));
    }
    return list;
}

std::optional<Vec2> Reach(Object& object) {
    ScrollView* scroller = object.GetInParents<ScrollView>();
    const Widget* widget = object.Get<Widget>();
    // Only what lies in the content moves with it; the scroller's other children are left where
    // they are.
    if (scroller && widget && object.IsInside(scroller->content->object())) {
        // As a player would, only a list that is not covered.
        const Vec2 middle = scroller->widget().ScreenRect().center();
        const Object* onTop = ControlOwner(HitTest(CollectElements(Purpose::Touch), middle));
        if (onTop && onTop->IsInside(scroller->object())) scroller->Reveal(*widget);
    }
    // Collected again, because Reveal may have moved the object and what lies around it.
    const std::vector<Element> elements = CollectElements(Purpose::Touch);
    const auto element = std::ranges::find(elements, &object, &Element::object);
    // An object that is inactive or under no canvas is not in the list and gives no point.
    return element == elements.end() ? std::nullopt : TapPoint(elements, *element);
}

}  // namespace dusk::inspector
