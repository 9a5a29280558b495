/*
 * Holds the campaign as one constant table, which CampaignTable hands out by reference. There are
 * fifteen weeks, with levelMin rising from 1 to 126, and each has seven kDay phases and ends with
 * Boss 1 and Boss 2; week 1 also has three bonus phases after its second day. A row gives its
 * first six values by position and the rest as named settings. C++ wants those names in the order
 * in which their struct declares them, and a setting left out takes its default. The bonus rows
 * point to the loans defined ahead of the table.
 */
#include "data/phases/CampaignTable.h"

namespace dusk {
namespace {

using enum PointType;

// Used by the rows without a title of their own; the bonus and boss rows spell theirs out. A title
// does not identify a phase, since every week has a "Boss 1" and a "Boss 2". Nor does the scene:
// "Warehouse1_a_day" serves both the second day and Boss 1 of week 1. Only the place in the table
// tells such rows apart. The end of a week is marked in the settings: .boss is true on each week's
// Boss 2 and on no Boss 1, and .last is true on the final row of week 15 alone. A change to a
// closing row has to carry these flags along.
constexpr const char* kDay = "";  // titled by its number
// For the size column, in rows that leave the size open. Rows that choose a size use values from
// -2 to 2, so 0 is a choice like the others and must not be written to mean "not set". The size
// does not follow from the waves: in week 1, the first day pairs "2:2:2" with -2, while
// Hospital1_a pairs the same waves with kAuto. Taking the value from PhaseInfo keeps the table in
// step with the code that tests for it.
constexpr int kAuto = PhaseInfo::kSizeTypeNotSet;

// The first list holds weapon keys, the second soldier keys, and the third the soldiers' weapons
// in the same order as the second, so here Soldier1_1 goes with "arms@smg". The keys have to be
// spelled as in ItemManager's key lists, because a lookup of an unknown key throws. In the first
// list the order counts too: GetExtraEquipedWeapons puts the first name in slot 0 and the second
// in slot 1, which makes "arms@shotgun1" item 1 and "arms@rpg" item 2. A row keeps only a pointer
// to its loan, so a loan must have static storage, as these do.
const Loan kBonus1Loan{{"arms@shotgun1", "arms@rpg"}, {"Soldier1_1"}, {"arms@smg"}};
// Two weapons and no squad. For empty lists GetExtraOwnedSoldiers returns a squad without members,
// not a null pointer. The soldiers and their weapons are separate lists, so a soldier added here
// needs his weapon at the same index of the last list. The row that uses this loan is also the
// only one in the table that sets .delay.
const Loan kBonus2Loan{{"arms@minigun", "arms@HMG"}, {}, {}};
// The second and third lists pair up by index: Rebel1 with "arms@SCrifle", Soldier1_1 with
// "arms@carbine" and Soldier2_1 with "arms@Vector". Taking a soldier out therefore means taking
// out the weapon at his index as well. Without Rebel1 but with the third list unchanged,
// "arms@SCrifle" would pass to Soldier1_1 and "arms@carbine" to Soldier2_1. The squad's ids follow
// the same order, counted from 1, so Rebel2 becomes member 4. The player's "arms@carbine" and the
// one of Soldier1_1 are separate entries, and changing one leaves the other.
const Loan kBonus3Loan{{"arms@carbine", "arms@slugger"},
                       {"Rebel1", "Soldier1_1", "Soldier2_1", "Rebel2"},
                       {"arms@SCrifle", "arms@carbine", "arms@Vector", ""}};

// clang-format off
const std::vector<WeekRow> kWeeks = {
    //   title      scene                   survival  waves     size  points  settings
    {.levelMin = 1, .phases = {  // Week 1
        {kDay,      "ApocalypticCity1_e_sunset",   0, "2:2:2",    -2, basics, {.fast = 0, .dog = 0, .levels = {1, 2}}},
        {kDay,      "Warehouse1_a_day",           40, "2:2:2",    -2, basics, {.fast = 0, .dog = 0, .levels = {2, 10}}},
        {"Bonus 1", "ApocalypticCity1_e_day",      0, "",         -1, full,   {.fast = 0.1, .dog = 0, .levels = {2, 12}, .reward = {3500, 7}, .speed = 1, .spawn = {2, 2, 2}, .loan = &kBonus1Loan}},
        {"Bonus 2", "ApocalypticCity1_d_day",      0, "",         -1, full,   {.fast = 0.1, .dog = 0, .levels = {4, 20}, .reward = {3500, 7}, .speed = 1, .delay = 6, .spawn = {1.5, 1.5, 1.5}, .loan = &kBonus2Loan}},
        {"Bonus 3", "ApocalypticCity1_b_sunset",  90, "",         -1, full,   {.fast = 0.4, .dog = 0.1, .levels = {5, 35}, .reward = {3500, 7}, .speed = 1, .loan = &kBonus3Loan}},
        {kDay,      "Hospital1_a",                 0, "2:2:2", kAuto, basics, {}},
        {kDay,      "Warehouse1_c_night",          0, "2:2:2", kAuto, basics, {}},
        {kDay,      "Hospital1_b",                 0, "2:2:2", kAuto, basics, {}},
        {kDay,      "ApocalypticCity1_c_night",   55, "2:2:2",    -1, basics, {.sortFast = -1}},
        {kDay,      "Complex1_a_day",              0, "2:2:2", kAuto, basics, {.sortBig = -1}},
        {"Boss 1",  "Warehouse1_a_day",            0, "3:3:3", kAuto, full,   {.levels = {6, 5}, .reward = {2000, 2}, .ratio = {0, 0, 0, 1, 0}}},
        {"Boss 2",  "ApocalypticCity1_e_night",   70, "",         -1, full,   {.fast = 0.2, .levels = {6, 10}, .reward = {3000, 3}, .sortBig = -1, .boss = true}},
    }},
    {.levelMin = 6, .phases = {  // Week 2
        {kDay,      "ApocalypticCity1_b_night",    0, "2:2:3", kAuto, full,   {}},
        {kDay,      "ApocalypticCity1_d_day",      0, "2:2:3", kAuto, full,   {}},
        {kDay,      "ApocalypticCity1_a_night",   60, "2:2:3",    -1, full,   {.fast = 0.3}},
        {kDay,      "Complex1_a_night",            0, "",          0, full,   {}},
        {kDay,      "ApocalypticCity1_b_day",     60, "",         -2, full,   {.add = {-3, 0}, .spawn = {1.6, 1.5, 1.5}}},
        {kDay,      "ApocalypticCity1_a_sunset",   0, "2:2:3",     2, basics, {}},
        {kDay,      "ApocalypticCity1_d_sunset",  70, "3:3:3", kAuto, full,   {}},
        {"Boss 1",  "ApocalypticCity1_a_day",      0, "2:2:3", kAuto, basics, {.levels = {0, 9}, .reward = {2000, 2}, .ratio = {0, 1, 0, 0, 0}}},
        {"Boss 2",  "Warehouse1_b_night",          0, "2:2:2",    -2, basics, {.fast = 0.2, .levels = {12, 8}, .reward = {3000, 3}, .spawn = {1.6, 1.5, 1.5}, .sortBig = -1, .boss = true}},
    }},
    {.levelMin = 13, .phases = {  // Week 3
        {kDay,      "Complex1_a_night",            0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Complex1_c_day",             60, "",      kAuto, basics, {}},
        {kDay,      "Complex1_b_night",            0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Subway1_a",                  60, "3:3:3", kAuto, full,   {}},
        {kDay,      "Complex1_a_day",              0, "3:3:3", kAuto, full,   {.noGiant = true}},
        {kDay,      "Complex1_c_night",            0, "",         -2, basics, {.add = {-4, 0}, .spawn = {1.6, 1.5, 1.4}}},
        {kDay,      "Complex1_b_day",             60, "3:3:3", kAuto, full,   {}},
        {"Boss 1",  "Complex1_a_night",            0, "",         -1, full,   {.fast = 0, .dog = 0, .levels = {13, 10}, .spawn = {1.6, 1.5, 1.4}}},
        {"Boss 2",  "ApocalypticCity1_b_night",   80, "",          0, full,   {.fast = 0.3, .levels = {22, 0}, .reward = {3000, 3}, .boss = true}},
    }},
    {.levelMin = 18, .phases = {  // Week 4
        {kDay,      "Warehouse1_a_day",           55, "",          0, full,   {}},
        {kDay,      "Warehouse1_b_night",          0, "2:2:2",     1, basics, {}},
        {kDay,      "Warehouse1_c_day",           75, "2:2:3", kAuto, basics, {.add = {-4, 0}, .spawn = {1.6, 1.5, 1.4}}},
        {kDay,      "ApocalypticCity1_e_day",      0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Warehouse1_c_night",          0, "2:2:2", kAuto, basics, {}},
        {kDay,      "Warehouse1_b_day",           70, "2:2:2",     0, basics, {.sortBig = -1}},
        {kDay,      "Warehouse1_a_night",          0, "",          0, full,   {}},
        {"Boss 1",  "Warehouse1_c_day",            0, "3:3:3", kAuto, full,   {.reward = {4000, 4}, .counts = {15, 6, 2, 10, 10}}},
        {"Boss 2",  "ApocalypticCity1_a_sunset",  70, "",          1, basics, {.fast = 0.2, .add = {-4, 0}, .speed = 1.2, .spawn = {1.6, 1.5, 1.4}, .boss = true}},
    }},
    {.levelMin = 23, .phases = {  // Week 5
        {kDay,      "ApocalypticCity1_c_day",     60, "3:3:3", kAuto, full,   {}},
        {kDay,      "Warehouse1_b_day",            0, "2:2:2",     1, basics, {}},
        {kDay,      "Subway1_b",                   0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Complex1_a_day",             60, "",          1, full,   {}},
        {kDay,      "Warehouse1_a_night",          0, "",         -1, full,   {.add = {-4, 0}, .spawn = {1.6, 1.5, 1.4}}},
        {kDay,      "Hospital1_a",                 0, "3:3:3", kAuto, full,   {}},
        {kDay,      "ApocalypticCity1_a_day",     80, "2:2:3", kAuto, full,   {}},
        {"Boss 1",  "ApocalypticCity1_d_sunset",  90, "",          0, full,   {.fast = 0.1, .add = {-4, 0}, .speed = 1, .spawn = {1.7, 1.7, 1.7}}},
        {"Boss 2",  "Subway1_a",                   0, "",          1, full,   {.fast = 0.2, .speed = 1, .boss = true}},
    }},
    {.levelMin = 32, .phases = {  // Week 6
        {kDay,      "Hospital1_a",                 0, "2:2:3", kAuto, full,   {}},
        {kDay,      "Hospital1_b",                 0, "2:2:3", kAuto, full,   {}},
        {kDay,      "Hospital1_c",                70, "2:2:3", kAuto, full,   {}},
        {kDay,      "ApocalypticCity1_e_night",    0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Subway1_a",                  80, "3:3:3", kAuto, full,   {.add = {-4, 0}, .spawn = {1.6, 1.5, 1.4}}},
        {kDay,      "Subway1_b",                   0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Subway1_c",                  90, "3:3:3", kAuto, full,   {}},
        {"Boss 1",  "Hospital1_c",                 0, "",          1, full,   {}},
        {"Boss 2",  "Complex1_b_day",             80, "",          0, full,   {.fast = 0.2, .speed = 1.1, .boss = true}},
    }},
    {.levelMin = 38, .phases = {  // Week 7
        {kDay,      "ApocalypticCity1_e_day",     70, "3:3:3", kAuto, full,   {}},
        {kDay,      "ApocalypticCity1_c_sunset",   0, "3:3:3", kAuto, full,   {.counts = {0, 25, 3, 0, 0}}},
        {kDay,      "ApocalypticCity1_d_night",   70, "3:3:3", kAuto, full,   {}},
        {kDay,      "Hospital1_c",                 0, "3:3:3", kAuto, full,   {}},
        {kDay,      "ApocalypticCity1_c_night",   80, "3:3:3", kAuto, full,   {.add = {-4, 0}, .spawn = {1.6, 1.5, 1.4}}},
        {kDay,      "ApocalypticCity1_e_night",    0, "3:3:3", kAuto, full,   {}},
        {kDay,      "ApocalypticCity1_c_day",      0, "3:3:3", kAuto, full,   {}},
        {"Boss 1",  "ApocalypticCity1_b_night",   80, "",          0, full,   {.speed = 1, .ratio = {0, 1, 0, 0, 0}}},
        {"Boss 2",  "Subway1_c",                   0, "",          1, full,   {.fast = 0.2, .levels = {50, 0}, .speed = 1.1, .boss = true}},
    }},
    {.levelMin = 44, .phases = {  // Week 8
        {kDay,      "Complex1_c_day",              0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Complex1_b_night",           70, "",         -1, full,   {.sortFast = -1}},
        {kDay,      "Complex1_a_day",             80, "3:3:3", kAuto, full,   {.add = {-4, 0}, .spawn = {1.6, 1.5, 1.4}}},
        {kDay,      "Subway1_b",                   0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Complex1_c_night",           85, "3:3:3", kAuto, full,   {}},
        {kDay,      "Complex1_b_day",              0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Complex1_a_night",            0, "3:3:3", kAuto, full,   {}},
        {"Boss 1",  "Complex1_b_day",              0, "",          1, full,   {.ratio = {0, 0, 0, 0.9, 0.1}}},
        {"Boss 2",  "ApocalypticCity1_c_sunset",  90, "",          0, full,   {.fast = 0.2, .dog = 0.1, .levels = {59, 0}, .speed = 1.1, .spawn = {2, 1.9, 1.7}, .boss = true}},
    }},
    {.levelMin = 54, .phases = {  // Week 9
        {kDay,      "Hospital1_c",                80, "3:3:3", kAuto, full,   {}},
        {kDay,      "ApocalypticCity1_e_sunset",   0, "3:3:3", kAuto, full,   {.add = {-4, 0}, .spawn = {1.6, 1.5, 1.4}}},
        {kDay,      "ApocalypticCity1_d_day",     90, "3:3:3", kAuto, full,   {}},
        {kDay,      "Warehouse1_b_night",          0, "2:2:3", kAuto, full,   {}},
        {kDay,      "Subway1_c",                 100, "3:3:3", kAuto, full,   {.fast = 0.3, .sortBig = -1}},
        {kDay,      "Complex1_b_day",              0, "3:3:3", kAuto, full,   {}},
        {kDay,      "ApocalypticCity1_b_sunset",  70, "3:3:3", kAuto, full,   {.add = {-4, 0}, .spawn = {1.6, 1.5, 1.4}}},
        {"Boss 1",  "Warehouse1_b_day",            0, "2:2:3",     1, full,   {.add = {2, 0}, .speed = 1.1}},
        {"Boss 2",  "ApocalypticCity1_e_night",  100, "",          0, full,   {.add = {4, 0}, .ratio = {0, 0, 0, 0.8, 0.2}, .boss = true}},
    }},
    {.levelMin = 64, .phases = {  // Week 10
        {kDay,      "Subway1_c",                   0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Subway1_b",                 100, "3:3:3", kAuto, full,   {}},
        {kDay,      "Subway1_a",                   0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Complex1_c_day",              0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Hospital1_b",                90, "3:3:3", kAuto, full,   {}},
        {kDay,      "Hospital1_a",               100, "3:3:3", kAuto, full,   {}},
        {kDay,      "Hospital1_c",                 0, "3:3:3", kAuto, full,   {.add = {-4, 0}, .spawn = {1.6, 1.5, 1.4}}},
        {"Boss 1",  "Subway1_a",                 120, "",          0, full,   {.fast = 0.2, .levels = {77, 0}, .speed = 1.3}},
        {"Boss 2",  "ApocalypticCity1_b_day",      0, "",          1, full,   {.fast = 0.2, .levels = {79, 0}, .speed = 1.3, .spawn = {2, 1.9, 1.7}, .boss = true}},
    }},
    {.levelMin = 78, .phases = {  // Week 11
        {kDay,      "Warehouse1_b_night",         90, "2:2:3", kAuto, full,   {}},
        {kDay,      "Warehouse1_a_day",          100, "3:3:3", kAuto, full,   {}},
        {kDay,      "Warehouse1_c_night",          0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Complex1_b_night",          110, "3:3:3", kAuto, full,   {}},
        {kDay,      "Warehouse1_c_day",          110, "3:3:3", kAuto, full,   {}},
        {kDay,      "Warehouse1_a_night",          0, "3:3:3", kAuto, full,   {}},
        {kDay,      "Warehouse1_b_day",            0, "3:3:3", kAuto, full,   {.add = {-4, 0}, .spawn = {1.6, 1.5, 1.4}}},
        {"Boss 1",  "Warehouse1_a_day",            0, "",          0, full,   {.fast = 0.2, .levels = {84, 0}, .speed = 1.3, .counts = {0, 30, 5, 20, 0}}},
        {"Boss 2",  "ApocalypticCity1_c_day",    120, "",          0, full,   {.fast = 0.2, .levels = {91, 0}, .speed = 1.3, .spawn = {2, 1.9, 1.7}, .boss = true}},
    }},
    {.levelMin = 90, .phases = {  // Week 12
        {kDay,      "Complex1_c_night",          110, "3:3:3", kAuto, full,   {}},
        {kDay,      "ApocalypticCity1_a_day",      0, "3:3:3", kAuto, full,   {.ratio = {0, 0.5, 0, 0.4, 0.1}}},
        {kDay,      "Subway1_a",                 130, "3:3:3", kAuto, full,   {}},
        {kDay,      "ApocalypticCity1_c_night",    0, "3:3:3", kAuto, full,   {.add = {-4, 0}, .spawn = {1.6, 1.5, 1.4}}},
        {kDay,      "Hospital1_b",                 0, "3:3:3", kAuto, full,   {}},
        {kDay,      "ApocalypticCity1_e_sunset", 130, "3:3:3", kAuto, full,   {}},
        {kDay,      "Warehouse1_c_day",            0, "3:3:3", kAuto, full,   {}},
        {"Boss 1",  "ApocalypticCity1_b_day",      0, "",          0, full,   {.fast = 0.3, .levels = {100, 0}, .speed = 1.3}},
        {"Boss 2",  "ApocalypticCity1_d_night",    0, "",          0, full,   {.fast = 0.3, .levels = {105, 0}, .speed = 1.3, .spawn = {1.6, 1.5, 1.4}, .boss = true}},
    }},
    {.levelMin = 102, .phases = {  // Week 13
        {kDay,      "ApocalypticCity1_a_day",    100, "",         -1, full,   {.add = {0, 3}}},
        {kDay,      "ApocalypticCity1_b_night",  110, "",         -1, full,   {.add = {0, 3}, .sortBig = -1}},
        {kDay,      "ApocalypticCity1_c_sunset", 120, "",         -1, full,   {.add = {0, 3}}},
        {kDay,      "ApocalypticCity1_d_sunset", 130, "",          0, full,   {.add = {0, 3}, .speed = 1.2}},
        {kDay,      "ApocalypticCity1_e_day",    140, "",         -1, full,   {.add = {0, 3}}},
        {kDay,      "ApocalypticCity1_b_night",  170, "",         -1, full,   {.add = {0, 3}}},
        {kDay,      "ApocalypticCity1_c_day",    170, "",         -1, full,   {.add = {0, 3}}},
        {"Boss 1",  "ApocalypticCity1_d_day",    180, "",         -1, full,   {.fast = 0.3, .add = {4, 3}, .speed = 1.3, .spawn = {1.6, 1.5, 1.4}}},
        {"Boss 2",  "ApocalypticCity1_e_sunset", 180, "",          0, full,   {.fast = 0.3, .add = {6, 10}, .speed = 1.3, .spawn = {1.6, 1.5, 1.4}, .boss = true}},
    }},
    {.levelMin = 114, .phases = {  // Week 14
        {kDay,      "Warehouse1_a_day",            0, "",          0, full,   {.speed = 1.2, .ratio = {0.5, 0.4, 0.1, 0.2, 0.1}}},
        {kDay,      "ApocalypticCity1_a_night",  100, "",          0, full,   {.speed = 1.2, .ratio = {0.5, 0.5, 0, 0.2, 0.1}}},
        {kDay,      "Subway1_b",                   0, "3:3:3", kAuto, full,   {.speed = 1.2, .ratio = {0.5, 0.4, 0.1, 0.2, 0.1}}},
        {kDay,      "ApocalypticCity1_b_day",    110, "",          0, full,   {.speed = 1.2, .ratio = {0.5, 0.5, 0, 0.2, 0.1}}},
        {kDay,      "Complex1_c_day",              0, "",          0, full,   {.speed = 1.2, .ratio = {0.5, 0.3, 0.2, 0.2, 0.1}}},
        {kDay,      "Hospital1_b",                 0, "",          0, full,   {.speed = 1.2, .ratio = {0.5, 0.3, 0.2, 0.2, 0.1}}},
        {kDay,      "ApocalypticCity1_d_sunset", 120, "",          0, full,   {.speed = 1.2, .ratio = {0.5, 0.5, 0, 0.2, 0.1}}},
        {"Boss 1",  "Subway1_a",                   0, "",          0, full,   {.levels = {126, 0}, .speed = 1.2, .spawn = {1.6, 1.5, 1.4}, .ratio = {0.5, 0.5, 0, 0.2, 0.1}}},
        {"Boss 2",  "Warehouse1_c_day",          120, "",          0, full,   {.levels = {133, 75}, .speed = 1.2, .spawn = {1.6, 1.5, 1.4}, .ratio = {0.5, 0.5, 0, 0.2, 0.1}, .boss = true}},
    }},
    {.levelMin = 126, .phases = {  // Week 15
        {kDay,      "Complex1_a_night",          120, "3:3:3", kAuto, full,   {.speed = 1.2, .ratio = {0.5, 0.5, 0, 0.2, 0.1}}},
        {kDay,      "Subway1_c",                 120, "3:3:3", kAuto, full,   {.speed = 1.3, .ratio = {0.3, 0.7, 0, 0.3, 0}}},
        {kDay,      "ApocalypticCity1_c_night",    0, "3:3:3", kAuto, full,   {.speed = 1.2, .ratio = {0.5, 0.3, 0.2, 0.2, 0.1}}},
        {kDay,      "Hospital1_a",               130, "",          0, full,   {.speed = 1.2, .ratio = {0.5, 0.5, 0, 0.3, 0}}},
        {kDay,      "Warehouse1_b_night",          0, "3:3:3", kAuto, full,   {.speed = 1.2, .ratio = {0.5, 0.3, 0.2, 0.2, 0.1}}},
        {kDay,      "ApocalypticCity1_e_day",      0, "3:3:3", kAuto, full,   {.speed = 1.2, .ratio = {0.5, 0.3, 0.2, 0.2, 0.1}}},
        {kDay,      "Hospital1_c",               150, "3:3:3", kAuto, full,   {.speed = 1.2, .sortBig = 1, .sortFast = 1, .ratio = {0.4, 0.6, 0, 0.3, 0.1}}},
        {"Boss 1",  "Complex1_b_night",          190, "3:3:3", kAuto, full,   {.levels = {140, 80}, .speed = 1.2, .spawn = {1.5, 1.4, 1.3}, .sortFast = 1, .ratio = {0.5, 0.5, 0, 0.2, 0.15}}},
        {"Boss 2",  "ApocalypticCity1_b_sunset",   0, "3:3:3", kAuto, full,   {.levels = {147, 100}, .speed = 1.2, .spawn = {1.5, 1.4, 1.3}, .ratio = {0.5, 0.3, 0.2, 0.2, 0.1}, .boss = true, .last = true}},
    }},
};
// clang-format on

}  // namespace

// The table is constant and never resized, so references to its rows hold until the program ends.
// It is filled during static initialization, so another file's static initializer must not count
// on it. Weeks are numbered only by position: week 1 is at index 0, and a week inserted between
// two others shifts all later ones. No row sets both .levels and .add, or both .counts and .ratio.
// The five values of .ratio need not add up to 1: in weeks 14 and 15 the first three do, and the
// last two come on top, as in 0.5 + 0.4 + 0.1 with 0.2 and 0.1.
const std::vector<WeekRow>& CampaignTable() { return kWeeks; }

}  // namespace dusk
