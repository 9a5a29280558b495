#pragma once

#include "play/hud/ShowEndPlayUI.h"

namespace dusk {

// The result screen from before ShowEndPlayUI: a lighter shade, lower rows, and plain buttons that it finds by name.
class ShowEndPlayUI_2020_05_04 : public ShowEndPlayUI {
public:
    ShowEndPlayUI_2020_05_04();

private:
    void BindParts() override;
};

}  // namespace dusk
