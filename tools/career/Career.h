#pragma once

#include <string>
#include <vector>

#include "career/Scorekeeper.h"
#include "career/Shopper.h"
#include "drive/Bot.h"

namespace dusk {

class CateItem1;
class PhaseInfo;

struct CareerOptions {
    int weeks = 15;
    bool buysNothing = false;  // beyond the tutorial's purchases, and ammunition
    bool leavesSquad = false;  // deploys nobody
    bool listsPlays = false;
    int patience = 12;  // defeats in one phase before it gives up
    // After the second defeat in a phase and each one after it, replays the won phase that pays best, for the money.
    bool grinds = false;
    // When set, the first time in each week that an enemy comes within Scorekeeper::kClose, the play's picture is
    // saved here as week-N.png.
    std::string pictureFolder;
};

// One new player's way through the game, by taps alone. It prints a line for each week.
class Career {
public:
    struct Week {
        FightFigures fights;
        int mostPlays = 0;  // of one phase, grind replays aside
        int grinds = 0;     // replays of won phases, for the money; not among the fights
        int grindsLost = 0;
        int money = 0;       // in hand at its end
        Shopper::Lack lack;  // at its end
    };
    struct Outcome {
        std::vector<Week> weeks;  // those begun
        int phasesWon = 0;
        std::string givenUpAt;  // a phase, or empty
        // The first phase that beat the player twice, where a player starts to feel stuck; 0 and empty for none.
        int wallWeek = 0;
        std::string wall;
        int guns = 0, gunsOnSale = 0;
    };

    Career(Driver& driver, Bot& bot, const CareerOptions& options)
        : driver_(driver), bot_(bot), shopper_(driver), options_(options) {}

    Outcome Run();

private:
    void PlayTutorial();
    void FollowMenuTutorial();
    // False when it gives up.
    bool Win(const CateItem1& week, const PhaseInfo& phase);
    void Grind();
    // Through the lists, as a player would; nothing when the phase is already chosen.
    void Choose(const CateItem1& week, const PhaseInfo& phase);
    void StartChosenPhase();
    FightFigures Fight();
    // Plays until the result or until an enemy is close, and then takes the picture.
    std::optional<int> PlayForPicture(float seconds);
    void ReturnToMenus();
    bool TryTap(const std::string& target);

    Driver& driver_;
    Bot& bot_;
    Shopper shopper_;
    CareerOptions options_;
    Outcome outcome_;
    size_t purchases_ = 0;     // this week's, grenades aside
    bool isPictured_ = false;  // this week
};

}  // namespace dusk
