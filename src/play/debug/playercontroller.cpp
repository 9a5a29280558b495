/*
 * Runs a first-person walker: each frame it heals, sets its height, then either climbs or walks,
 * and last shows its health. Climbing and walking share the vertical speed and the height from
 * which a fall is measured, so each must leave them fit for the other. Landing turns that height
 * into recoil and damage.
 */
#include "play/debug/playercontroller.h"

#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/input/Bindings.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace dusk {
namespace {

constexpr float kHeadroom = 2.2f;
constexpr float kEyeBelowTop = 0.15f;

}  // namespace

void playercontroller::Frame() {
    // Without this, healing would raise a dead walker above zero again.
    if (hitpoints <= 0) return;
    Heal();
    Crouch();
    const bool isClimbing = Ladder::AnyHolds(object().position());
    weapons->SetHolstered(isClimbing);
    if (isClimbing) {
        Climb();
    } else {
        Walk();
    }
    // Health is shown in tenths: 1000 points read as 100.
    healthText->text = std::to_string(Round(hitpoints / 10));
}

void playercontroller::Heal() {
    hitpoints = std::min(hitpoints + regen * Time::Delta(), maxhitpoints);
    painFlash->color.a = std::max(painFlash->color.a - Time::Delta(), 0.0f);
}

void playercontroller::Crouch() {
    // Something close overhead blocks the key, so that nobody stands up into a low ceiling.
    if (Input::KeyPressed(Key::C) && !Physics::CastRay({object().position(), kUp}, kHeadroom)) {
        isCrouching_ = !isCrouching_;
    }
    controller->height = isCrouching_ ? crouchingHeight : standingHeight;
    Object& eye = head->object();
    eye.SetLocalPosition(kUp * Lerp(eye.localPosition().y, controller->height - kEyeBelowTop, 12 * Time::Delta()));
}

Vec3 playercontroller::WishedDirection() const {
    const Vec3 keys{Bindings::Axis("Horizontal"), 0, Bindings::Axis("Vertical")};
    // Only the yaw of the view is used, so looking up or down does not slow the walk.
    return AroundAxis(kUp, head->object().euler().y) * Normalized(keys);
}

void playercontroller::Climb() {
    const float upward = Bindings::Axis("Vertical");
    // Off the ground, the back key only lowers the walker; on the ground it also moves it
    // backward, and so off the ladder.
    const bool descends = upward < 0 && !controller->isGrounded();
    const Vec3 across = descends ? Vec3(0) : WishedDirection();
    controller->Move((across + kUp * upward) * climbSpeed * Time::Delta());
    // A fall from the ladder starts at rest and is measured from here.
    risingSpeed_ = 0;
    fallStart_ = object().position().y;
}

void playercontroller::Walk() {
    if (controller->isGrounded() && Bindings::IsHeld("Jump") && Time::Now() >= nextJumpTime_) {
        risingSpeed_ = jumpSpeed;
        nextJumpTime_ = Time::Now() + jumpinterval;
    }
    risingSpeed_ -= Physics::kGravity * Time::Delta();

    const bool runs = Bindings::IsHeld("Fire2") && Bindings::Axis("Vertical") > 0;
    const float speed = isCrouching_ ? crouchSpeed : runs ? runSpeed : walkSpeed;
    controller->Move((WishedDirection() * speed + kUp * risingSpeed_) * Time::Delta());
    // The peak counts, not the edge: a leap that rises 1 metre before a 5 metre drop is a fall of
    // 6.
    fallStart_ = std::max(fallStart_, object().position().y);
    if (controller->isGrounded()) Land();
}

// Runs in every walking frame that ends on the ground, so the fall is near zero on level floor.
void playercontroller::Land() {
    const float fall = fallStart_ - object().position().y;
    fallStart_ = object().position().y;
    risingSpeed_ = 0;
    recoil->Kick(2 * fall);
    // With the defaults, a fall of 6 metres costs (6 - 4) * 150 = 300 points.
    if (fall > safeFall) Damage((fall - safeFall) * fallDamage);
}

void playercontroller::Damage(float amount) {
    if (hitpoints <= 0) return;
    hitpoints = std::max(hitpoints - amount, 0.0f);
    painFlash->color.a = 1;
    if (hitpoints > 0) return;
    deadPlayer->Instantiate(object().position(), AroundAxis(kUp, head->object().euler().y));
    object().Destroy();
}

}  // namespace dusk
