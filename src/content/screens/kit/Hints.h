#pragma once

#include <functional>

#include "content/screens/kit/Basics.h"
#include "play/tutorial/TutorialUI.h"

namespace dusk::ui {

struct HintOptions {
    bool blocksTheRest = true;        // false only dims the rest of the screen
    std::function<bool()> canBeDone;  // the hint goes when this says no: for a purchase
};

// A hidden tutorial overlay with a caption. Put every hint of a scene under one parent that covers the screen:
// showing one hides the others. It follows its target, which may be a control or any other group.
TutorialUI& AddHint(Parent parent, std::string name, std::string key, Parent target, HintOptions options = {});
// For a target that does not exist yet, such as the item of a list. It may give none.
TutorialUI& AddHint(Parent parent, std::string name, std::string key, std::function<Object*()> findTarget,
                    HintOptions options = {});

}  // namespace dusk::ui
