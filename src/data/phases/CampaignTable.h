#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/phases/PhaseInfo.h"

namespace dusk {

// What a bonus phase lends: two guns for the player, and squad members with a gun each (empty: his basic one).
struct Loan {
    std::vector<std::string> weapons;
    std::vector<std::string> soldiers;
    std::vector<std::string> soldierWeapons;
};

// What a row fixes. Every default leaves the value to Phases::SetPhaseInfo.
struct PhaseSettings {
    float fast = -1;              // share of fast enemies
    float dog = -1;               // share of dogs
    std::array<int, 2> levels{};  // level, wave level
    std::array<int, 2> add{};     // offsets to those two
    std::array<int, 2> reward{};  // bonus cash, bonus gold
    float speed = 0;
    float delay = -1;            // seconds before each later wave
    std::vector<float> spawn{};  // seconds between spawns, by wave
    int sortBig = 0;
    int sortFast = 0;
    std::vector<float> ratio{};  // small, big, giant, fast, dog
    std::vector<int> counts{};   // small, big, giant, fast, dog
    bool noGiant = false;
    const Loan* loan = nullptr;
    bool boss = false;
    bool last = false;
};

struct PhaseRow {
    const char* title;
    const char* scene;
    int survivalTime;
    const char* waveWay;
    int sizeType;
    PhaseInfo::PointTypeEnum pointType;
    PhaseSettings settings;
};

struct WeekRow {
    int levelMin;
    std::vector<PhaseRow> phases;
};

const std::vector<WeekRow>& CampaignTable();

}  // namespace dusk
