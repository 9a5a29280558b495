#pragma once

#include <string>

#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"

namespace dusk {

// The scene switcher from before LoadingScene.
class _SceneController : public Component {
public:
    Ref<WidgetGroup> m_fader;
    float m_fadeDuration = 1;

    // The option "EndPlay" reserves the phase list instead of being passed on.
    static void SwitchScene(const std::string& scene, const std::string& option = "", bool isNoLodingScene = false);
    // Beside the scenes that are loaded.
    static Routine LoadSceneAndSetActive(std::string scene);
    // Touches are held back while it fades.
    Routine Fade(float finalAlpha);
    // Shows how far it has come on "SliderProgress".
    static Routine LoadWithProgress(std::string scene, LoadMode mode);
};

}  // namespace dusk
