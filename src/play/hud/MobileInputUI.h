#pragma once

#include <utility>

#include "platform/scene/Component.h"

namespace dusk {

class Button;

// Turns the HUD's buttons, and the keys of the phone test mode, into flags that the gun and the aim poll.
class MobileInputUI : public Component {
public:
    static inline bool m_isFire1 = false;  // the fire button is held
    static inline bool m_isFire2 = false;  // Space is held
    static inline bool m_isReload = false;
    static inline bool m_isBomb = false;
    static inline bool m_isWeapon = false;
    static inline bool m_isSwitchAimPoint = false;

    static bool isFire1() { return m_isFire1; }
    static bool isFire2() { return m_isFire2; }
    // Reading one of these takes the press.
    static bool isReload() { return std::exchange(m_isReload, false); }
    static bool isBomb() { return std::exchange(m_isBomb, false); }
    static bool isWeapon() { return std::exchange(m_isWeapon, false); }
    static bool isSwitchAimPoint() { return std::exchange(m_isSwitchAimPoint, false); }

    Ref<Button> btnAddBomb;  // covers the bomb button while there are no bombs

    void Wake() override;
    void Start() override;
    void PhysicsStep() override;
};

}  // namespace dusk
