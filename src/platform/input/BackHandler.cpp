/*
 * Keeps the enabled handlers in an ActiveSet and, when Escape is pressed, calls just one of them.
 */
#include "platform/input/BackHandler.h"

#include "platform/input/Input.h"
#include "platform/scene/ActiveSet.h"

namespace dusk {

void BackHandler::Enable() { ActiveSet<BackHandler>::Add(this); }

void BackHandler::Disable() { ActiveSet<BackHandler>::Remove(this); }

void BackHandler::Dispatch() {
    if (!Input::KeyPressed(Key::Escape)) return;
    const BackHandler* topmost = nullptr;
    for (const BackHandler* handler : ActiveSet<BackHandler>::All()) {
        // The >= lets the later of two equal levels win.
        if (!topmost || handler->level_ >= topmost->level_) topmost = handler;
    }
    // The callback runs after the loop, since it may enable or disable handlers and so change the
    // set.
    if (topmost) topmost->Guarded(topmost->onBack_);
}

}  // namespace dusk
