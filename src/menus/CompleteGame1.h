#pragma once

#include "platform/ui/Button.h"
#include "shell/LoadingScene.h"
#include "shell/MainManager1.h"

namespace dusk {

// The screen after the last phase of the campaign. The result screen leaves the time scale at 0 for it.
class CompleteGame1 : public Component {
public:
    Ref<Button> btnNext;

    CompleteGame1() : Component(Order::Manager(0)) {}
    // Opened before start-up, as any scene may be, it gives way to the loader.
    void Wake() override {
        if (!MainManager1::isLoaded) LoadingScene::InitLoad();
    }
    void Start() override { btnNext->onClick.Add(MainManager1::EndPlay); }
};

}  // namespace dusk
