#pragma once

#include <optional>
#include <string_view>

#include "drive/Hands.h"
#include "platform/core/Random.h"

namespace dusk {

class EnemyHealth;
class WeaponInfo;
class WeaponShooting;

// Damage a second over a whole magazine and its reload. A blast is taken to catch two enemies.
float Firepower(const WeaponInfo& gun);

// Plays the open play scene by touches alone. It knows where every enemy is, but needs time to react, turns no faster
// than a thumb does, and its hand wavers.
class Bot {
public:
    // The player that it stands for.
    struct Skill {
        float reactionTime;   // seconds from noticing a new target to turning to it
        float topTurnSpeed;   // degrees a second
        float eagerness;      // the share of its miss that it makes good each second
        float waver;          // degrees either way
        float headShotRange;  // metres
    };
    static constexpr Skill kPractised{0.2f, 160, 8, 0.45f, 16};
    static constexpr Skill kBeginner{0.5f, 90, 4, 1.2f, 6};

    explicit Bot(HeadlessHost& host, Skill skill = kPractised, std::uint64_t seed = 1)
        : host_(host), hands_(host), skill_(skill), chance_(seed) {}

    // The PlayOutcome once the result screen is ready; none if the time is up first.
    std::optional<int> Play(float seconds);
    // Turns by touches to this yaw from the player's heading and this height in degrees, or toward the middle of the
    // enemies in front if none is given, and then by the shift. False if it is not there within the time.
    bool Face(std::optional<float> yaw, float height, float shift, float seconds);

private:
    // Several times a second: everything but aiming and firing.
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
    Skill skill_;
    RandomStream chance_;

    Ref<EnemyHealth> target_;
    bool aimsAtHead_ = false;
    bool isToldToFire_ = false;
    float reactsAt_ = 0;
    float nextBombAt_ = 0;
    Vec3 lastTargetPosition_;
    Vec2 waver_;     // degrees
    Vec2 lastMiss_;  // degrees of yaw and of height
};

}  // namespace dusk
