/*
 * Changes scenes by way of the loading screen. SwitchScene notes the target in a static, which
 * outlives the old scene, and ProcInit opens it from the loading screen, after start-up if that
 * has not run yet.
 */
#include "shell/LoadingScene.h"

#include "shell/MainManager1.h"
#include "shell/MenuRequest.h"
#include "shell/TutorialManager.h"

namespace dusk {

void LoadingScene::SwitchScene(const std::string& scene, const std::string& option, bool isNoLodingScene) {
    MenuRequest::option = option;
    if (!isNoLodingScene) m_LoadindScene = scene;
    Scenes::Load(isNoLodingScene ? scene : kLoadingScene);
}

void LoadingScene::Wake() {
    m_background->SetActive(true);
    m_backgroundGreen->SetActive(false);
}

void LoadingScene::Start() {
    Time::scale = 1;  // the result screens leave it at 0
    StartRoutine(ProcInit());
}

Routine LoadingScene::ProcInit() {
    co_await Seconds(0.05f);
    if (!MainManager1::isInit) {
        // Additive, so that this scene and its waiting routine stay alive. If start-up fails,
        // isLoaded stays false and the wait below goes on behind the popup.
        co_await ProcLoadScene(kStartDataScene, LoadMode::additive);
        while (!MainManager1::isLoaded) co_await Seconds(0.02f);
        if (TutorialManager::Check() <= 0) co_return;  // the tutorial play has switched scenes itself
    }
    co_await ProcLoadScene(m_LoadindScene, LoadMode::alone);
}

Routine LoadingScene::ProcLoadScene(std::string name, LoadMode mode) {
    const auto load = Scenes::LoadAsync(name, mode);
    while (!load->isDone) co_await NextFrame();
}

}  // namespace dusk
