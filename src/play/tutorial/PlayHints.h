#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace dusk {

class TutorialUI;
class WeaponShooting;

// What the two guided plays share: a row of overlays, a step counter and a timer. The overlays keep out of the way of
// the continue offer and the result screen.
class PlayHints : public Component {
public:
    std::vector<Ref<TutorialUI>> m_tutorialUIs;
    int m_step = 0;

    void Frame() override;

    void Play(int index);
    void Close(int index);

protected:
    // Once a frame, while the player lives and the play goes on.
    virtual void RunStep() = 0;

    void StartTimer() { startTime = Time::Now(); }
    bool HasWaited(float seconds) const { return Time::Now() - startTime > seconds; }

    static WeaponShooting& Shooter();
    static const std::string& GunInHand();

private:
    float startTime = 0;
    Ref<TutorialUI> shown_;
    bool isSuspended_ = false;
};

}  // namespace dusk
