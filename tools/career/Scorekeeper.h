#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace dusk {

// How a fight went, or several added up.
struct FightFigures {
    int plays = 0;
    int defeats = 0;
    int playerKills = 0;
    int squadKills = 0;
    float seconds = 0;
    float pressedSeconds = 0;  // with an enemy within Scorekeeper::kClose
    float healthLost = 0;      // of health and armour together; 1 in a defeat
    int ammoMoney = 0;

    FightFigures& operator+=(const FightFigures& other);
    float playerShare() const;
    float pressedShare() const { return seconds > 0 ? pressedSeconds / seconds : 0; }
};

// Watches the open play scene, and changes nothing in it.
class Scorekeeper : public Component {
public:
    static constexpr float kClose = 8;  // metres

    // The figures grow as the play goes on.
    static std::shared_ptr<FightFigures> Watch();
    // Whether an enemy is within kClose of the defence point now.
    static bool IsPressed();

    Scorekeeper() : Component(Order::Manager(20)) {}

    void Start() override;
    void Frame() override;

private:
    void CreditNewKills(int& credit);

    std::shared_ptr<FightFigures> figures_ = std::make_shared<FightFigures>(FightFigures{.plays = 1});
    int creditedKills_ = 0;
    int startingMoney_ = 0;
};

}  // namespace dusk
