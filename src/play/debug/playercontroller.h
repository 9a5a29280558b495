#pragma once

#include "platform/physics/WalkingBody.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "play/debug/WalkerParts.h"

namespace dusk {

// Walks through a scene in the first person. Speeds are metres a second.
class playercontroller : public Component {
public:
    Ref<WalkingBody> controller;
    Ref<DragLook> head;  // holds the camera
    Ref<ViewRecoil> recoil;
    Ref<WeaponSelector> weapons;
    Ref<Label> healthText;
    Ref<Picture> painFlash;
    TemplatePtr deadPlayer;

    float walkSpeed = 4, runSpeed = 7, crouchSpeed = 2, climbSpeed = 3, jumpSpeed = 4.5f;
    float standingHeight = 1.8f, crouchingHeight = 1.1f;
    float jumpinterval = 1.5f;  // seconds
    float safeFall = 4;         // metres
    float fallDamage = 150;     // for each metre more
    float maxhitpoints = 1000;
    float hitpoints = 1000;
    float regen = 10;  // each second

    void Damage(float amount);

    void Frame() override;

private:
    void Crouch();
    // The way that the keys point, level and in the world.
    Vec3 WishedDirection() const;
    void Climb();
    void Walk();
    void Land();
    void Heal();

    bool isCrouching_ = false;
    float risingSpeed_ = 0;
    float nextJumpTime_ = 0;
    float fallStart_ = 0;  // the greatest height since it last stood or held on
};

}  // namespace dusk
