#pragma once

#include "platform/core/Event.h"

namespace dusk {

// Turns PersistentData::tutorialStep into the running state of the first-run tutorial.
class TutorialManager {
public:
    static inline bool isTutorial = false;  // the tutorial play or the menu tutorial runs

    // Gives the step: at 0 it has started the tutorial play, at 1 it has laid out the menu tutorial's inventory.
    static int Check();
    static void StartPlayTutorial();
    static void EndTutorial();
    static void ClearUIs() { onClearUIs(); }

    // Every TutorialUI listens, and hides itself.
    static inline Event<> onClearUIs;
};

}  // namespace dusk
