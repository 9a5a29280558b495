#pragma once

#include "platform/ui/Picture.h"
#include "uikit/KitComponent.h"

namespace dusk {

// The parts of a tutorial overlay's veil: the hole, the four masks round it, and the touch blocker.
class TutorialMembrane1 : public KitComponent {
public:
    Ref<Widget> m_rectCavity;
    Ref<Widget> m_rectUP, m_rectDown, m_rectLeft, m_rectRight;
    Ref<Picture> m_imgBlockTouch;
};

}  // namespace dusk
