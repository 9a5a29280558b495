#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "career/Career.h"

namespace dusk {

// A run's figures as a child run hands them to the one that judges many seeds.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FightFigures, plays, defeats, playerKills, squadKills, seconds,
                                                pressedSeconds, healthLost, ammoMoney)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Shopper::Lack, money, gold)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Career::Week, fights, mostPlays, grinds, grindsLost, money, lack)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Career::Outcome, weeks, phasesWon, givenUpAt, wallWeek, wall, guns,
                                                gunsOnSale)

// What the balance promises. Each goal is printed with its verdict, and kept for the record.
class Goals {
public:
    void Expect(bool holds, const std::string& goal);

    bool areMet = true;
    nlohmann::json record = nlohmann::json::array();  // each {"ok", "goal"}
};

}  // namespace dusk
