#include "play/tutorial/TutorialFocus.h"

#include "platform/ui/Control.h"
#include "platform/ui/Inspector.h"

namespace dusk {
namespace {

constexpr float kArrowRoom = 100;  // canvas units between the clear area and the caption
constexpr float kScreenMargin = 16;

}  // namespace

void TutorialFocus::Redraw() {
    veil->alpha = 0;
    veil->takesPointer = false;
    Object* aim = target();
    if (!aim || !aim->activeInHierarchy()) return;

    const Control* control = aim->Get<Control>();
    if ((control && !control->interactable) || (canBeDone && !canBeDone())) return overlay->Init(false);
    if (control && !inspector::Reach(*aim)) return;

    veil->alpha = 1;
    veil->takesPointer = true;
    Surround(*aim);
}

void TutorialFocus::Surround(const Object& aim) {
    const Placement screen = Widget::PlacementOf(object());
    const Rect pixels = Widget::PlacementOf(aim).ScreenRect();
    // The masks stand off from the hole by a margin. Most of it is taken back, or neighbours could be touched.
    const float inset = TutorialUI::kMargin - 6;
    const Vec2 low = screen.ToLocal(pixels.min());
    const Vec2 size = screen.ToLocal(pixels.max()) - low;
    overlay->SetRest(low + inset, size - 2 * inset);
    PlaceBeside({low.x, low.y, size.x, size.y}, screen.size);
}

// On the side that has most room for them.
void TutorialFocus::PlaceBeside(Rect hole, Vec2 screen) {
    const Vec2 needed = caption->size + kArrowRoom;
    const Vec2 before = hole.min() / needed;
    const Vec2 after = (screen - hole.max()) / needed;
    const int axis = std::max(before.x, after.x) > std::max(before.y, after.y) ? 0 : 1;
    Vec2 away;
    away[axis] = after[axis] > before[axis] ? 1 : -1;

    pointer->position = hole.center() + away * hole.size() / 2.0f;
    pointer->object().SetLocalEuler({0, 0, glm::degrees(std::atan2(away.y, away.x))});

    const Vec2 reach = caption->size / 2.0f + kScreenMargin;
    const Vec2 beyondArrow = pointer->position + away * (caption->size / 2.0f + kArrowRoom);
    caption->position = glm::clamp(beyondArrow, reach, screen - reach);
}

}  // namespace dusk
