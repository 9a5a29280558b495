#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace dusk {

// A mock-up of a flow of screens. A button named "Btn" and a screen's name leads to that screen.
class KorvGuiHandler : public Component {
public:
    // Each holds every screen, hidden. The shape of the display decides which is used.
    Ref<Object> portrait, landscape;

    void Start() override;

private:
    void Open(const std::string& screenName) const;

    Ref<Object> screens_;
};

}  // namespace dusk
