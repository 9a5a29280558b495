#pragma once

#include "platform/scene/Template.h"
#include "uikit/PopupUI1.h"

namespace dusk {

// Makes the popups of a scene.
class MessageManager : public KitComponent {
public:
    static inline Ref<MessageManager> instance;

    TemplatePtr m_popupPrefab;
    Ref<Object> m_canvas;

    // A new popup on each call, good for one ShowPopup.
    static UI1::PopupUI1& popup1();

    void Wake() override { instance = this; }
};

}  // namespace dusk
