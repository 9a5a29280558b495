/*
 * Turns input, time and position into the state of a walker's parts: where it looks, how the view
 * is jolted, which weapon shows and whether it is on a ladder.
 */
#include "play/debug/WalkerParts.h"

#include "platform/core/Device.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace dusk {

void DragLook::Frame() {
    constexpr float kSteepest = 85;
    for (const Touch& pointer : Input::Pointers()) {
        if (Ui::OwnsFinger(pointer.fingerId)) continue;
        // A drag of half the screen's height turns the view by 60 degrees at the default setting,
        // whatever the resolution.
        angles_ += Vec2(-pointer.delta.y, pointer.delta.x) * degreesPerScreen / float(Screen::height);
    }
    angles_.x = std::clamp(angles_.x, -kSteepest, kSteepest);
    object().SetLocalEuler({angles_, 0});
}

void ViewRecoil::Frame() {
    constexpr float kSettling = 6;  // per second
    pitch_ = Lerp(pitch_, 0, kSettling * Time::Delta());
    object().SetLocalEuler({pitch_, 0, 0});
}

void WeaponSelector::SetHolstered(bool isHolstered) const {
    const std::vector<Object*>& weapons = object().children();
    // An index past the last child matches none, so every weapon is hidden.
    for (size_t i = 0; i < weapons.size(); ++i) weapons[i]->SetActive(i == selected && !isHolstered);
}

bool Ladder::AnyHolds(Vec3 feet) {
    return std::ranges::any_of(ActiveSet<Ladder>::All(), [feet](const Ladder* ladder) {
        return glm::all(glm::lessThanEqual(glm::abs(feet - ladder->reach.center), ladder->reach.extents));
    });
}

}  // namespace dusk
