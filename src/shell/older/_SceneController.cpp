/*
 * Switches, loads and fades scenes. SwitchScene hands its work to LoadingScene, while the others
 * are routines that wait across frames. Fade alone uses the component's fields.
 */
#include "shell/older/_SceneController.h"

#include "platform/core/Time.h"
#include "platform/ui/Slider.h"
#include "shell/LoadingScene.h"
#include "shell/MenuRequest.h"

namespace dusk {

void _SceneController::SwitchScene(const std::string& scene, const std::string& option, bool isNoLodingScene) {
    const bool endsPlay = option == "EndPlay";
    if (endsPlay) MenuRequest::reservedNav = "battleSelectUI2";
    LoadingScene::SwitchScene(scene, endsPlay ? "" : option, isNoLodingScene);
}

Routine _SceneController::LoadSceneAndSetActive(std::string scene) {
    const auto load = Scenes::LoadAsync(scene, LoadMode::additive);
    while (!load->isDone) co_await NextFrame();
    // Made current after the wait, when the load reports that it is done.
    Scenes::SetCurrent(scene);
}

Routine _SceneController::Fade(float finalAlpha) {
    const float firstAlpha = m_fader->alpha;
    m_fader->takesPointer = true;
    // The last step may stop short of the end, so finalAlpha is set after the loop. A duration of
    // 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < m_fadeDuration; elapsed += Time::Delta()) {
        m_fader->alpha = Lerp(firstAlpha, finalAlpha, elapsed / m_fadeDuration);
        co_await NextFrame();
    }
    m_fader->alpha = finalAlpha;
    m_fader->takesPointer = false;
}

// A scene is built within one frame, so there is nothing between none of it and all of it.
Routine _SceneController::LoadWithProgress(std::string scene, LoadMode mode) {
    const Ref<Slider> progress = Ref(Scenes::Find("SliderProgress"))->Require<Slider>();
    const auto load = Scenes::LoadAsync(scene, mode);
    // The loop ends on the slider's own value, so one left full would end it before the load is
    // done.
    progress->SetValue(0);
    while (progress->value() < 0.99f) {
        co_await Seconds(0.02f);
        progress->SetValue(load->isDone ? 1 : 0);
    }
}

}  // namespace dusk
