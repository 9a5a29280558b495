#pragma once

#include <optional>
#include <string_view>

#include "drive/Hands.h"
#include "platform/core/Random.h"

namespace dusk {

class EnemyHealth;
class WeaponShooting;

// Plays the open play scene by touches alone. It knows where every enemy is, but needs time to react, turns no faster
// than a thumb does, and its hand wavers.
class Bot {
public:
    explicit Bot(HeadlessHost& host) : host_(host), hands_(host) {}

    // The PlayOutcome once the result screen is ready; none if the time is up first.
    std::optional<int> Play(float seconds);

private:
    // Twice or more a second: everything but aiming and firing.
    void Decide();
    bool AnswerPanels();
    bool FollowHint();
    void ChooseTarget();
    bool MindAmmunition();
    bool ChooseGun();
    bool ConsiderBomb();

    // Each frame.
    void AimAndFire();
    Vec3 AimPoint() const;
    static bool ShouldFire(float missDegrees, float distance);

    bool TapControl(std::string_view name);
    static WeaponShooting& Gun();

    HeadlessHost& host_;
    Hands hands_;
    RandomStream chance_;

    Ref<EnemyHealth> target_;
    bool aimsAtHead_ = false;
    bool isToldToFire_ = false;
    float reactsAt_ = 0;
    float nextBombAt_ = 0;
    Vec3 lastTargetPosition_;
    Vec2 waver_;      // degrees
    Vec2 lastMiss_;  // degrees of yaw and of height
};

}  // namespace dusk
