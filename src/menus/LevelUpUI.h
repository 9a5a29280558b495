#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace dusk {

// Grants and shows the reward for a new level, after a play.
class LevelUpUI : public Component {
public:
    static inline Ref<LevelUpUI> instance;

    Ref<Label> txtLevel, txtEarnedHeath, txtEarnedGold, txtEarnedCash;
    Ref<Button> BtnContinue;

    // One reward, however many levels were gained.
    static void CheckLevelUp();
    // The invitation to sign in, which is made once.
    static void CheckGPGS();

    void Init();
    void ShowUI();

private:
    void Continue();
};

}  // namespace dusk
