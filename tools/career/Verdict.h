#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "career/Career.h"
#include "career/Record.h"

namespace dusk {

// The records of every run of one `--seeds` command.
struct SeedsRecords {
    std::vector<int> seeds;
    std::vector<nlohmann::json> practised, clumsy;  // one for each seed
    nlohmann::json startingGun, guns, endlessCity, endlessAirport;
    int weeks = 15;
    std::string seedList;  // as given
    std::string picture;   // a file for the chart, or empty
};

// Until the end of this week, the money in hand is to be less than the price of all that the player still lacks.
constexpr int kLastShopChoice = 12;
inline bool IsShopAChoice(const Career::Week& week) { return week.money < week.lack.money; }

// An endless run with the best of everything is to end in a wave between these.
constexpr std::pair<int, int> kEndlessWaves{30, 200};

// Prints a line for each seed, and then one for each goal of the balance, over all the seeds.
void JudgeSeeds(const SeedsRecords& records, Goals& goals);

}  // namespace dusk
