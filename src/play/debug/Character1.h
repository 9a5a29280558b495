#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Template.h"

namespace dusk {

// Shows how a weapon sits in a character's hands. A and D turn him, W and S tilt his chest; Space and R are the
// animator's "Fire" and "Reload".
class Character1 : public Component {
public:
    Ref<Animator> m_animator;
    Ref<Object> m_chest;
    Ref<Object> m_equipPoint;
    TemplatePtr m_weaponPrefab;

    void Frame() override;

private:
    void AttachWeapon();

    Ref<Object> weapon_;
};

}  // namespace dusk
