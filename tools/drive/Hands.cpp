/*
 * Turns aiming, firing and tapping into touches on the host, with one finger number for aiming and
 * another for buttons. Fire and taps share the button finger, so Tap lets go of everything first.
 * The flags hold what is pressed now, so repeated calls send nothing twice.
 */
#include "drive/Hands.h"

#include "platform/input/Input.h"
#include "platform/ui/Inspector.h"
#include "platform/ui/Widget.h"
#include "play/hud/PlayUIManager.h"

namespace dusk {
namespace {

constexpr int kAimFinger = 90;
constexpr int kButtonFinger = 91;

// Shares of the screen: clear of every control.
constexpr Rect kAimRoom{0.12f, 0.35f, 0.55f, 0.4f};

}  // namespace

void Hands::Drag(Vec2 pixels) {
    const Vec2 screen(Screen::width, Screen::height);
    if (isAiming_ && !kAimRoom.Contains((aim_ + pixels) / screen)) return LiftAim();
    // A fresh touch starts at the middle and does not apply the pixels of this call; movement
    // begins with the next one.
    aim_ = isAiming_ ? aim_ + pixels : kAimRoom.center() * screen;
    isAiming_ = true;
    host_.Point(kAimFinger, aim_, true);
}

void Hands::LiftAim() {
    if (std::exchange(isAiming_, false)) host_.Point(kAimFinger, aim_, false);
}

void Hands::HoldFire(bool isHeld) {
    if (std::exchange(isFiring_, isHeld) == isHeld) return;
    if (Device::inputMode == InputMode::mouse) return InputFeed::SetKey(Key::Space, isHeld);
    if (isHeld) {
        const Object& button = PlayUIManager::instance->m_playUICanvas->Descendant("BtnFire");
        trigger_ = button.Require<Widget>().ScreenRect().center();
    }
    // The release goes to the point stored at the press, even if the button has moved since.
    host_.Point(kButtonFinger, trigger_, isHeld);
}

void Hands::LetGo() {
    if (!isAiming_ && !isFiring_) return;
    LiftAim();
    HoldFire(false);
    host_.Step();
}

bool Hands::Tap(Object& control) {
    const auto point = control.activeInHierarchy() ? inspector::Reach(control) : std::nullopt;
    if (!point) return false;
    LetGo();
    for (const bool isDown : {true, false}) {
        host_.Point(kButtonFinger, *point, isDown);
        host_.Run(0.05f);
    }
    return true;
}

}  // namespace dusk
