#pragma once

#include "platform/scene/Component.h"

namespace dusk {

class WeaponShooting;

// Arms the player and sets up his view.
class PlayerManager : public Component {
public:
    static inline int m_aimWay = 0;  // not 0: a drag turns the view; 0: it moves the crosshair

    Ref<WeaponShooting> m_shooting;

    void Start() override;
};

}  // namespace dusk
