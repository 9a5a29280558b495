/*
 * Starts a play, reports on it and has a Bot act in it. `start` ends any tutorial, checks that the
 * game is playable, hands over to MainManager1 and then waits for the loading scene and the
 * phase's own scene, whose name it reads from Phases::m_selectedPhase after the start. `look` and
 * `autoplay` each make a Bot on the driver's host, which steers by touches, and the `play` part of
 * `state` shows how the play stands.
 */
#include <nlohmann/json.hpp>

#include "drive/Bot.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "play/enemies/EnemyManager.h"
#include "play/session/GamePlayManager.h"
#include "play/session/PlayerHealth.h"
#include "play/weapons/WeaponShooting.h"
#include "shell/MainManager1.h"

namespace dusk {
namespace {

using Json = nlohmann::json;

Json Describe(const PlayPoints1& points) {
    return {
        {"m_remainEnemy", points.m_remainEnemy},
        {"m_headshotPoint", points.m_headshotPoint},
        {"m_headshotCount", points.m_headshotCount},
        {"m_headShotCash", points.m_headShotCash},
        {"m_killPoint", points.m_killPoint},
        {"m_KillsCount", points.m_KillsCount},
        {"m_killsCash", points.m_killsCash},
        {"m_comboGold", points.m_comboGold},
        {"m_comboCash", points.m_comboCash},
        {"m_comboCount1", points.m_comboCount1},
        {"m_sumComboCount1", points.m_sumComboCount1},
        {"m_earnedScore", points.m_earnedScore},
        {"m_earnedXP", points.m_earnedXP},
        {"m_earnedCash", points.m_earnedCash},
        {"m_earnedGold", points.m_earnedGold},
        {"m_earnedHeadShotScore", points.m_earnedHeadShotScore},
        {"m_endlessScore1", points.m_endlessScore1},
    };
}

// Gives null when no play is open or no weapon is in hand yet, since `state` may be asked for in
// any scene and the fields below need both.
Json DescribePlay() {
    const GamePlayManager* play = GamePlayManager::instance;
    if (!play || !play->m_playerWeaponShooting->m_equipedWeapon) return nullptr;

    const auto& inHand = *play->m_playerWeaponShooting->m_equipedWeapon;
    return {
        {"ended", GamePlayManager::isGamePlayEnd},
        {"health", play->m_playerHealth->m_currentHealth},
        {"armor", play->m_playerHealth->m_currentArmor},
        {"alive", EnemyManager::m_enemys.size()},
        {"remainEnemy", GamePlayManager::phasePoints.m_remainEnemy},
        {"weapon", inHand.m_oWeapon->modelKey},
        {"magazine", inHand.play.m_ammoRemain},
        {"reserve", inHand.m_oWeapon->ammo},
        {"endlessWave", GamePlayManager::m_endlessWave},
        {"phasePoints", Describe(GamePlayManager::phasePoints)},
        {"totalPoints", Describe(GamePlayManager::totalPoints)},
    };
}

// Both words are checked before the play is started, so a wave of 0 or an unknown place leaves the
// game where it was.
void StartEndless(const Arguments& arguments) {
    const bool isAirport = arguments.Choice(0, {"city", "airport"}) == 1;
    const int wave = arguments.Int(1);
    if (wave < 1) throw std::invalid_argument("waves are counted from 1");

    const auto kind = isAirport ? Phases::PhaseKindEnum1::endless_airport1 : Phases::PhaseKindEnum1::endless_city1;
    MainManager1::StartPlayEndless(kind, wave, 0);
}

// An unknown key is reported here, before StartPlay, so that `start` does not go on to wait for a
// scene that is not coming.
void StartPhase(const std::string& key) {
    const PhasePtr phase = Phases::FindPhase(key);
    if (!phase) throw std::invalid_argument("there is no phase \"" + key + "\"");
    MainManager1::StartPlay(phase);
}

}  // namespace

void DefinePlayCommands(Driver& driver) {
    driver.Define("start PHASEKEY|city|airport [WAVE]", [&](const Arguments& arguments, Json&) {
        SkipTutorial(driver);
        if (!MainManager1::IsPlayable()) throw std::runtime_error("no weapon is in hand");
        // The number of words decides the kind of play, not the first word: "start city 3" opens
        // wave 3 of the endless city, while "start city" looks for a phase with the key city.
        if (arguments.size() > 1) {
            StartEndless(arguments);
        } else {
            StartPhase(arguments.Text(0));
        }
        // By way of the loading screen, since the scene that is open may have the same name.
        driver.Require("until scene _LoadingScene\nuntil scene " + Phases::m_selectedPhase->m_sceneName);
    });

    driver.DefineState([](Json& state) { state["play"] = DescribePlay(); });

    // SHIFT turns that much further, to put the crowd off the middle of the picture.
    driver.Define("look YAW|crowd [HEIGHT [SHIFT]]", [&](const Arguments& arguments, Json&) {
        if (!GamePlayManager::instance) throw std::runtime_error("no play is open");
        const bool isCrowd = arguments.Text(0) == "crowd";
        // The first word is read as a number only if it is not "crowd". No yaw makes Face turn
        // toward the enemies in front.
        const std::optional<float> yaw = isCrowd ? std::nullopt : std::optional(arguments.Number(0));
        // The bot lives for this one command, with the default skill and seed, so nothing carries
        // over to the next. Height and shift default to 0, and it has 5 seconds to get there.
        if (!Bot(driver.host()).Face(yaw, arguments.Number(1, 0), arguments.Number(2, 0), 5))
            throw std::runtime_error("the player cannot turn that far");
    });

    driver.Define("autoplay SECONDS", [&](const Arguments& arguments, Json& answer) {
        const auto outcome = Bot(driver.host()).Play(arguments.Seconds(0));
        // Running out of time is not a failure: the command succeeds with a null outcome, and the
        // play can be carried on by another `autoplay`.
        answer["outcome"] = outcome ? Json(*outcome) : Json();
    });
}

}  // namespace dusk
