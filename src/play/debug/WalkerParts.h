#pragma once

#include "platform/scene/Listed.h"

namespace dusk {

// What playercontroller works with.

// Turns its object by a drag anywhere on the screen.
class DragLook : public Component {
public:
    float degreesPerScreen = 120;  // for a drag as long as the screen is high

    void Frame() override;

private:
    Vec2 angles_;  // pitch and yaw
};

// Jolts its object downward, and lets it settle.
class ViewRecoil : public Component {
public:
    void Kick(float degrees) { pitch_ += degrees; }
    void Frame() override;

private:
    float pitch_ = 0;
};

// Shows one of its children, or none.
class WeaponSelector : public Component {
public:
    size_t selected = 0;

    void SetHolstered(bool isHolstered) const;
};

// The space in which a walker's feet are on it.
class Ladder : public Listed<Ladder> {
public:
    Bounds reach;

    static bool AnyHolds(Vec3 feet);
};

}  // namespace dusk
