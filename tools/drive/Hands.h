#pragma once

#include "platform/host/HeadlessHost.h"
#include "platform/scene/Object.h"

namespace dusk {

// A player's two thumbs: one drags to aim, the other holds fire or taps. In the phone test mode they are the mouse and
// the space bar.
class Hands {
public:
    explicit Hands(HeadlessHost& host) : host_(host) {}

    // These two show in the next frame. The aiming thumb is lifted and put back when it runs out of room.
    void Drag(Vec2 pixels);
    void HoldFire(bool isHeld);

    // Runs a few frames. False if no touch reaches the control.
    bool Tap(Object& control);
    void LetGo();

private:
    void LiftAim();

    HeadlessHost& host_;
    Vec2 aim_, trigger_;
    bool isAiming_ = false;
    bool isFiring_ = false;
};

}  // namespace dusk
