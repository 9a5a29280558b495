// Start-up and the platform services.

#include <nlohmann/json.hpp>

#include "data/player/PersistentData.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "menus/DailyReward1.h"
#include "platform/services/Adverts.h"
#include "platform/services/GameServices.h"
#include "shell/LoadingScene.h"
#include "shell/MainManager1.h"
#include "shell/TutorialManager.h"

namespace dusk {

// Watching the failure flag as well as the loaded flag lets a failed load end the wait, and the
// test after it turns that failure into an exception.
void FinishStartUp(Driver& driver) {
    driver.Await("start-up", [] { return MainManager1::isLoaded || MainManager1::m_loadFailure; });
    if (MainManager1::m_loadFailure) throw std::runtime_error("start-up has failed");
}

void SkipTutorial(Driver& driver) {
    FinishStartUp(driver);
    // Only a tutorial that is not running and a saved step above 1 count as done. With a step of 0
    // or 1 the tutorial is ended and saved even if it is not running at the moment.
    if (!TutorialManager::isTutorial && PersistentData::tutorialStep > 1) return;
    TutorialManager::EndTutorial();
    PersistentData::SaveBasicData();
}

void DefineShellCommands(Driver& driver) {
    using Json = nlohmann::json;

    driver.DefineState([](Json& state) { state["dailyReward"] = DailyReward1::isShow(); });

    driver.Define("menu", [&](const Arguments&, Json&) {
        SkipTutorial(driver);
        MainManager1::isPlaying = false;
        LoadingScene::InitLoad();
        driver.Require(std::string("until scene ") + kMenuScene);
    });

    driver.Define("ads finished|skipped|failed|none", [&](const Arguments& arguments, Json&) {
        // Choice gives the index of the word, so this order has to match the word list below:
        // "none" is index 3, the empty optional.
        constexpr std::optional<AdvertEnd> kEnds[] = {AdvertEnd::completed, AdvertEnd::skipped, AdvertEnd::failed, {}};
        Adverts::Script(kEnds[arguments.Choice(0, {"finished", "skipped", "failed", "none"})]);
        driver.host().Step();
    });

    driver.Define("signin ok|fail", [](const Arguments& arguments, Json&) {
        GameServices::refusesSignIn = arguments.Choice(0, {"ok", "fail"}) == 1;
    });
}

}  // namespace dusk
