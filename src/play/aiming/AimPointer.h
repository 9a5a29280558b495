#pragma once

#include <vector>

#include "platform/ui/Widget.h"

namespace dusk {

// The crosshair.
class AimPointer : public Component {
public:
    static inline Ref<AimPointer> instance;
    static inline Ref<Widget> selecedAimPointer;

    std::vector<Ref<Widget>> aimPointers;  // by a weapon's m_aimPointType

    void Wake() override;

    static void SetAimPointer(int type);
    // Spreads the arms of kind 0. The range is a share of the screen's height.
    static void ExpendAim(float range);

private:
    Ref<Widget> m_pointUp, m_pointDown, m_pointRight, m_pointLeft;
};

}  // namespace dusk
