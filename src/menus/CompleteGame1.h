#pragma once

#include "platform/ui/Button.h"
#include "shell/MainManager1.h"

namespace dusk {

// The screen after the last phase of the campaign. The result screen leaves the time scale at 0 for it.
class CompleteGame1 : public Component {
public:
    Ref<Button> btnNext;

    void Start() override { btnNext->onClick.Add(MainManager1::EndPlay); }
};

}  // namespace dusk
