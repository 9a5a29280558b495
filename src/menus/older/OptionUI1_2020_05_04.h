#pragma once

#include "menus/OptionUI1.h"

namespace dusk {

// The options from before OptionUI1. A PopupUI1 on the same object does the asking, so Back cancels; and the sign-in
// button does nothing.
class OptionUI1_2020_05_04 : public OptionUI1 {
public:
    void Enable() override;

private:
    void BindButtons() override {}
};

}  // namespace dusk
