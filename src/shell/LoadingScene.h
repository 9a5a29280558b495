#pragma once

#include <string>

#include "platform/scene/Scenes.h"

namespace dusk {

class ProgressCircular1;

inline constexpr const char* kLoadingScene = "_LoadingScene";
inline constexpr const char* kStartDataScene = "_MainStartData";
inline constexpr const char* kMenuScene = "_Main_NonPlay";
inline constexpr const char* kCompleteGameScene = "_CompleteGame1";

// The loading screen, through which every change of scene goes. On its first visit it also waits for start-up.
class LoadingScene : public Component {
public:
    static inline std::string m_LoadindScene = kMenuScene;  // the scene it opens next

    Ref<Object> m_background;
    Ref<Object> m_backgroundGreen;
    Ref<ProgressCircular1> m_progress1;

    static void SwitchScene(const std::string& scene, const std::string& option = "", bool isNoLodingScene = false);
    // For a scene that was opened before start-up.
    static void InitLoad() { SwitchScene(kMenuScene); }

    void Wake() override;
    void Start() override;

private:
    Routine ProcInit();
    static Routine ProcLoadScene(std::string name, LoadMode mode);
};

}  // namespace dusk
