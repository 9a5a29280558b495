/*
 * Builds the tutorial hints under one group and lists them in the two tutorial components. Targets
 * are found by object name, so the controls and the ammunition panel have to be complete before
 * the call.
 */
#include "content/screens/play/PlayHintOverlays.h"

#include "content/screens/kit/Hints.h"
#include "play/tutorial/PlayTutorial.h"
#include "play/tutorial/PlayTutorialBonus1.h"

namespace dusk {

void AddPlayHints(Object& sceneRoot, Object& controls, Object& ammoPanel) {
    using namespace ui;
    Object& hints = AddGroup(sceneRoot, "Hints");
    // The enemies do not wait, so these leave the player every control.
    const auto overTheFight = [&](std::string name, std::string key, std::string_view control) -> TutorialUI& {
        return AddHint(hints, std::move(name), std::move(key), controls.Descendant(control), {.blocksTheRest = false});
    };
    // An empty group that gives the aiming hint something to point at. It has to exist before
    // "AimArea" is looked up below.
    AddGroup(controls, "AimArea", Span({0.04f, 0.33f}, {0.72f, 0.84f}));
    // Made once and put in both lists, so the two tutorials share a single hint object.
    TutorialUI& switchGun = overTheFight("HintSwitchGun", "touch_to_switch_guns", "BtnSwitchWeapon");

    hints.AddChild("PlayTutorialBonus1").Add<PlayTutorialBonus1>().m_tutorialUIs = {switchGun};
    hints.AddChild("PlayTutorial").Add<PlayTutorial>().m_tutorialUIs = {
        overTheFight("HintAim", "drag_screen_to_aim", "AimArea"),
        overTheFight("HintFire", "press_botton_to_shoot", "BtnFire"),
        overTheFight("HintAddAmmo", "touch_to_buy_bullets", "BtnAddAmmo"),
        AddHint(hints, "HintBuyAmmo", "touch_to_buy_bullets", ammoPanel.Descendant("BtnBuy")),
        AddHint(hints, "HintCloseAmmo", "hint_close_shop", ammoPanel.Descendant("BtnClose")),
        switchGun,
        overTheFight("HintThrowBomb", "touch_to_throw_grenede", "BtnBomb"),
    };
}

}  // namespace dusk
