/*
 * Feeds pointers to the controls and paints the interface. RouteInput takes a finger through
 * Begin, Move and End, and between frames its Hold in the holds map keeps what it pressed. A drag
 * that goes far enough passes from the pressed controls to the list around them. RouteInput also
 * empties the Sketch that Draw later paints on top, so it has to run before anything is sketched
 * for the frame.
 */
#include "platform/ui/Ui.h"

#include <map>

#include "platform/core/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/Elements.h"
#include "platform/ui/Painter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sketch.h"
#include "platform/ui/TextField.h"

namespace dusk {
namespace {

constexpr float kDragThreshold = 12;  // canvas units

// A finger that went down on the interface.
struct Hold {
    Vec2 start;
    std::vector<Ref<Control>> controls;
    Ref<ScrollView> scroller;  // the list that a drag would move
    bool isScrolling = false;
};

// Keyed by finger id. A finger that landed on a blocking panel has an entry too, with no controls,
// so that OwnsFinger still claims it.
std::map<int, Hold> holds;

Object* ControlOwnerAt(Vec2 pixel) { return ControlOwner(HitTest(CollectElements(Purpose::Touch), pixel)); }

// A control's answer may hide or release the others, so each is looked at afresh.
template <class Function>
void ForEachHeld(const Hold& hold, int fingerId, Function&& function) {
    for (Control* control : hold.controls) {
        if (control && control->isHeldBy(fingerId)) control->Guarded([&] { function(*control); });
    }
}

void Begin(const Touch& touch) {
    TextField::focused = nullptr;
    const std::vector<Element> elements = CollectElements(Purpose::Touch);
    const Element* hit = HitTest(elements, touch.position);
    if (!hit) return;

    Hold& hold = holds[touch.fingerId] = {.start = touch.position};
    const Object* owner = ControlOwner(hit);
    if (!owner) return;

    hold.scroller = owner->GetInParents<ScrollView>();
    if (hold.scroller) hold.scroller->Halt();
    // Loops over a copy of the list, since Press may run code that adds or removes components.
    for (const auto& component : std::vector(owner->components())) {
        auto* control = dynamic_cast<Control*>(component.get());
        if (!control || !control->isLive() || !control->interactable) continue;
        // One control that keeps its drag is enough to rule out scrolling for as long as this
        // finger is down.
        if (control->KeepsDrag()) hold.scroller = nullptr;
        hold.controls.emplace_back(control);
        control->Guarded([&] { control->Press(touch.fingerId, touch.position); });
    }
}

// Counts the travel along the list's own axis from where the finger went down. The threshold is
// turned into pixels: at 2 pixels a unit the finger must go more than 24.
bool StartsScrolling(const Hold& hold, const Touch& touch) {
    if (hold.isScrolling || !hold.scroller || !hold.scroller->isLive()) return false;
    const float travel = std::abs(hold.scroller->Along(touch.position - hold.start));
    return travel > kDragThreshold * Ui::Scale() && hold.scroller->CanScroll();
}

void Move(Hold& hold, const Touch& touch) {
    Vec2 movement = touch.delta;
    if (StartsScrolling(hold, touch)) {
        ForEachHeld(hold, touch.fingerId, [&](Control& control) { control.Release(touch.fingerId); });
        hold.controls = {hold.scroller};
        hold.scroller->Press(touch.fingerId, touch.position);
        hold.isScrolling = true;
        // The list catches up with the finger: 30 pixels from the start, 5 of them in this frame,
        // drag it by 30, and later frames by their own delta.
        movement = touch.position - hold.start;
    }
    if (hold.isScrolling) {
        if (hold.scroller && hold.scroller->isHeldBy(touch.fingerId)) hold.scroller->DragBy(movement);
    } else if (movement != Vec2(0)) {
        ForEachHeld(hold, touch.fingerId, [&](Control& control) { control.Dragged(touch.position); });
    }
}

void End(const Hold& hold, const Touch& touch) {
    // A touch that is over in another phase leaves this null, so its controls are released without
    // a click. It is looked up before Release, which may change the layout.
    const Object* under = touch.phase == TouchPhase::ended ? ControlOwnerAt(touch.position) : nullptr;
    ForEachHeld(hold, touch.fingerId, [&](Control& control) {
        control.Release(touch.fingerId);
        if (control.isLive() && control.interactable && &control.object() == under) control.Clicked();
    });
}

void TurnWheel() {
    const Object* owner = ControlOwnerAt(Input::MousePosition());
    ScrollView* scroller = owner ? owner->GetInParents<ScrollView>() : nullptr;
    if (scroller) scroller->Wheel(Input::WheelDelta());
}

void NoteHover(const std::vector<Element>& elements) {
    const bool hasMouse = Device::inputMode == InputMode::mouse;
    const Object* owner = hasMouse ? ControlOwner(HitTest(elements, Input::MousePosition())) : nullptr;
    Control::hovered = owner ? owner->Get<Control>() : nullptr;
}

}  // namespace

float Ui::Scale() { return Placement::OfScreen().pixelsPerUnit(); }

bool Ui::CatchesPointerAt(Vec2 pixel) { return HitTest(CollectElements(Purpose::Touch), pixel) != nullptr; }

bool Ui::OwnsFinger(int fingerId) { return holds.contains(fingerId); }

void Ui::RouteInput() {
    Sketch::Clear();
    for (const Touch& touch : Input::Pointers()) {
        if (touch.phase == TouchPhase::began) Begin(touch);
        const auto hold = holds.find(touch.fingerId);
        if (hold == holds.end()) continue;

        Move(hold->second, touch);
        // Taken out of the map first, so a click handler already finds the finger free; the
        // extracted node lives until End returns.
        if (touch.isOver()) End(holds.extract(hold).mapped(), touch);
    }
    if (Input::WheelDelta() != 0) TurnWheel();
}

void Ui::Draw() {
    static Painter painter;
    const std::vector<Element> elements = CollectElements(Purpose::Draw);
    for (const Element& element : elements) {
        if (element.tint.a <= 0 || IsEmpty(element.clip)) continue;
        painter.SetClip(element.clip);
        for (const auto& component : element.object->components()) {
            const auto* part = dynamic_cast<const WidgetPart*>(component.get());
            if (part && part->enabled()) part->Paint(painter, element.placement, element.tint);
        }
    }
    // The last painted element's clip is still set, so it is widened to the screen before the
    // Sketch goes on top.
    painter.SetClip(Placement::OfScreen().ScreenRect());
    Sketch::Paint(painter);
    painter.Flush();
    NoteHover(elements);
}

}  // namespace dusk
