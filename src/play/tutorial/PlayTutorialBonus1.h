#pragma once

#include "play/tutorial/PlayHints.h"

namespace dusk {

// In the first bonus phases, points out the second gun to a player who has not tried it.
class PlayTutorialBonus1 : public PlayHints {
public:
    void Start() override;

private:
    static constexpr float m_waitTime1 = 45;  // seconds

    void RunStep() override;

    std::string currGun;
    bool isGhangeGun = false;
};

}  // namespace dusk
