/*
 * Drives one play from its start to the result screen by console commands, and reaches into the
 * live singletons for hits, wins and health. Start opens a place of the first week, and
 * LeaveResult takes the player out again once the play has ended.
 */
#pragma once

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "drive/Commands.h"
#include "play/hud/PlayUIManager.h"
#include "play/hud/ShowEndPlayUI.h"
#include "play/session/GamePlayManager.h"
#include "play/session/PlayerHealth.h"
#include "support/GameTest.h"

namespace dusk {

// A new player past the tutorial, with his first gun in hand.
class PlayTest : public GameTest {
protected:
    // Places in the first week.
    static constexpr int kEliminationDay = 0, kSurvivalDay = 1, kFirstBonus = 2;

    explicit PlayTest(HeadlessOptions options = {}) : GameTest(std::move(options)) { Do("give arms@smg 0 0"); }

    // The entry itself and not a copy: what a test changes in it also holds for a later Start.
    static PhaseInfo& FirstWeek(int place) { return *Phases::cates1.ValueAt(0)->m_phases.ValueAt(place); }
    void Start(int place) { Do("start " + FirstWeek(place).m_key + "\nwait 0.2"); }

    nlohmann::json Play() { return Do("state")["play"]; }
    static void Hit(int amount) { PlayerHealth::instance->TakeDamage(amount, nullptr, HitOverlay::kBite, 1); }
    static void Win() { GamePlayManager::instance->EndPhase(PlayOutcome::complete, true); }
    static void MakeUnkillable() { PlayerHealth::instance->m_currentHealth = 1'000'000; }

    static ShowEndPlayUI& Result() { return PlayUIManager::instance->m_endPlayUI->Require<ShowEndPlayUI>(); }
    void AwaitResult(float seconds = 10) {
        driver.Await(
            "the result screen", [] { return Result().isReady(); }, seconds);
    }
    // Waits first, as the button belongs to the result screen. It stops at the loading scene, so
    // the caller has to await the scene that follows.
    void LeaveResult() {
        AwaitResult();
        Do("tap BtnContinue\nuntil scene _LoadingScene");
    }
    void Quit() { Do("tap BtnHudPause\ntap Quit\ntap Yes"); }

    // Compares whole texts: "Exit" does not count an element that reads "Exit?".
    int TimesShown(const std::string& text) {
        const std::vector<nlohmann::json> elements = Do("ui")["elements"];
        return int(std::ranges::count_if(elements, [&](const auto& element) { return element["text"] == text; }));
    }
    bool Shows(const std::string& text) { return TimesShown(text) > 0; }
};

}  // namespace dusk
