#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace dusk {

class Label;
class ScreenEffect;
namespace UI1 {
class PopupUI1;
}

// Owns the canvases of a play: the centre banner, the hit overlay, and the panels that stop time.
class PlayUIManager : public Component {
public:
    PlayUIManager() : Component(Order::Manager(20)) {}

    static constexpr int kBannerSize = 70;

    static inline Ref<PlayUIManager> instance;
    static inline bool m_isPaused = false;  // the pause popup is open

    Ref<Object> m_playUICanvas;
    Ref<Object> m_popupCanvas;
    Ref<Object> m_addAmmoUI;
    Ref<Object> m_addGrenadeUI;
    Ref<Object> m_morePlayUI;
    Ref<Object> m_endPlayUI;
    Ref<Object> m_endlessPlayUI;
    Ref<ScreenEffect> m_screenEffect;
    Ref<Label> m_txtMain;

    void Wake() override;

    // A time above 0 clears the banner after that many seconds. Position 1 is raised; aniKind 1 pops three times.
    static void SetMainText(const std::string& msg, float time = 0, int position = 0, int size = kBannerSize,
                            std::optional<Color> color = {}, int aniKind = 0);
    static void ShowDamageImage(int idx, float alpha);

    // These stop time. None opens over another, or after the final end.
    static void AddAmmo();
    static void AddGrenade();
    static void PausePlay(bool isPause);
    // The continue offer takes the place of whatever is open.
    static void ShowMorePlay();
    // Takes away any panel and the pause, and lets time run.
    static void CloseInterruptions();

private:
    bool CanInterrupt() const;
    void OpenPanel(Object& panel);
    void ShowPausePopup();
    void AskToQuit();
    Routine ProcPopMainText();
    static Routine ProcClearMainText(float time);

    Ref<UI1::PopupUI1> pausePopup_;
};

}  // namespace dusk
