#include "career/Trials.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "data/catalogue/ItemManager.h"
#include "drive/Bot.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "play/session/GamePlayManager.h"
#include "play/session/PlayerHealth.h"

namespace dusk {
namespace {

// Mixed hordes that must be killed to the last: in the open, in a yard and indoors.
constexpr const char* kProvingPhases[] = {"Cate4_d_4", "Cate4_d_7", "Cate6_d_1"};

// Strikes grow with the health rate, and so does the player's health here: every fight allows as many of them.
bool WinsAt(Driver& driver, Bot& bot, const std::string& phaseKey, float healthRate) {
    Phases::FindPhase(phaseKey)->m_healthRate = healthRate;
    driver.Require("set money 100000000\nset gold 0\nset ownedBombCount 0\nstart " + phaseKey);
    PlayerHealth::instance->m_currentHealth = int(100 * healthRate);
    return bot.Play(900) == PlayOutcome::complete;
}

}  // namespace

// A staircase: up after a win and down after a defeat, by ever smaller steps.
float MeasureGun(Driver& driver, Bot& bot, const std::string& modelKey, int level, int fights) {
    driver.Require(fmt::format("give {} {} 0", modelKey, level));
    float healthRate = Firepower(*ItemManager::sellWeapons().At(modelKey)) / 80;
    for (int fight = 0; fight < fights; ++fight) {
        const float step = 1 + 1.2f / float(fight + 3);
        const bool isWon = WinsAt(driver, bot, kProvingPhases[fight % std::size(kProvingPhases)], healthRate);
        healthRate *= isWon ? step : 1 / step;
    }
    return healthRate;
}

std::optional<int> HoldEndless(Driver& driver, Bot& bot, const std::string& map, int waves) {
    driver.Require("give arms@minigun 5 0\ngive arms@slugger 5 1\nset money 10000000\nset xpScore 2000000");
    for (const auto& [key, member] : ItemManager::sellSoldiers()) driver.Require("recruit " + key + " 5");
    driver.Require("start " + map + " 1");

    // The slowest wave up to 250 is the city's 188th: 344 walkers from one spawn point, about 2.4 s apart, which
    // takes some 760 s to clear. Only a wave that cannot end should pass this.
    constexpr float kLongestWave = 1200;  // seconds
    for (int wave = 1; wave <= waves; ++wave) {
        for (float seconds = 0; GamePlayManager::m_endlessWave == wave; seconds += 10) {
            if (seconds > kLongestWave) throw std::runtime_error(fmt::format("wave {} does not end", wave));
            if (bot.Play(10)) return GamePlayManager::m_endlessWave;
        }
    }
    return std::nullopt;
}

}  // namespace dusk
