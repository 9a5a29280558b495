#pragma once

#include "platform/ui/Button.h"
#include "uikit/KitComponent.h"

namespace dusk {

// A switch made of two buttons, of which one shows at a time.
class ImageToggle1 : public KitComponent {
public:
    Ref<Button> btnSliderOn, btnSliderOff;
    Event<bool> onClick;

    bool isON() const { return _isON; }
    // Raises no event.
    void set_isON(bool value);

    void Start() override;

private:
    void Switch(bool on);
    void SetStatus();

    bool _isON = false;
};

}  // namespace dusk
