/*
 * Takes a new player through the tutorial and then week after week of phases by tapping the game's
 * own screens, and prints a line of figures for each week. Win repeats a phase until it is won or
 * patience runs out, and may shop or replay an older phase between tries. Each try is the same
 * chain: Choose finds the phase in the lists, StartChosenPhase deploys, Fight lets the bot play
 * while the score is kept, and ReturnToMenus clears the way back. Each link relies on the screen
 * that the one before it leaves, so none can be dropped or moved.
 */
#include "career/Career.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "drive/Driver.h"
#include "menus/BattleSelectUI1.h"
#include "menus/BattleSelectUI2.h"
#include "menus/DeploymentUI1.h"
#include "menus/UIManager.h"
#include "platform/core/Paths.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "play/session/GamePlayManager.h"
#include "play/tutorial/TutorialFocus.h"
#include "shell/LoadingScene.h"
#include "shell/TutorialManager.h"
#include "uikit/GripSlide1.h"

namespace dusk {
namespace {

// A fight that outlasts this is an error in Fight, not a defeat.
constexpr float kLongestFight = 1800;  // seconds

std::string DescribeKit() {
    std::vector<std::string> guns;
    for (const auto& [hand, slot] : PersistentData::itemManager->equipedWeapons->list) {
        guns.push_back(fmt::format("{} +{}", slot->m_oWeapon->wInfo()->m_lable, slot->m_oWeapon->upgradeLevel));
    }
    return fmt::format("{}", fmt::join(guns, ", "));
}

// Lost ones after a slash.
std::string GrindsOf(const Career::Week& week) {
    // Three replays with one of them lost read "3/1", and three won read "3".
    return week.grindsLost > 0 ? fmt::format("{}/{}", week.grinds, week.grindsLost) : std::to_string(week.grinds);
}

// The columns are spaced for the widths in PrintLine's format, so the two have to change together.
void PrintHeading() {
    fmt::print(
        "week plays lost grind  hurt close kills level      money      lacks  gold  lacks   ammo bought guns squad "
        "armour  "
        "in hand\n");
}

// Health lost, time with an enemy close and the player's share of the kills are averages over the plays.
void PrintLine(const std::string& title, const Career::Week& week, size_t purchases) {
    // The plays are a divisor below, so the week must hold at least one. Win sees to that for its
    // first phase as long as patience is above 0.
    const FightFigures& fights = week.fights;
    fmt::print(
        "{:>4} {:5} {:4} {:5} {:4.0f}% {:4.0f}% {:4.0f}% {:5} {:>10} {:>10} {:5} {:6} {:>6} {:6} {:4} {:5} {:6}  {}\n",
        title, fights.plays, fights.defeats, GrindsOf(week), 100 * fights.healthLost / float(fights.plays),
        100 * fights.pressedShare(), 100 * fights.playerShare(), PersistentData::level(),
        FormatAmount(PersistentData::money), FormatAmount(week.lack.money), PersistentData::gold, week.lack.gold,
        FormatAmount(fights.ammoMoney / fights.plays), purchases, ItemManager::ownedWeapons->list.size(),
        ItemManager::ownedSoldiers->list.size(), PersistentData::armorCapacity, DescribeKit());
    // Shows each week as soon as it is over, even when the output goes to a file or a pipe.
    std::fflush(stdout);
}

void PrintPlay(const PhaseInfo& phase, const FightFigures& fight, const std::vector<std::string>& bought,
               const char* kind = "") {
    // This is a single fight, so its health lost is printed without dividing. A defeat shows 100%,
    // as Fight sets it to 1.
    fmt::print("     {:<7} {:<5} {:<4} {:3.0f}% {:4.0f}% {:4.0f}% {:5} {:4.0f} s  {:<25} {}\n", phase.m_text, kind,
               fight.defeats > 0 ? "lost" : "", 100 * fight.healthLost, 100 * fight.pressedShare(),
               100 * fight.playerShare(), PersistentData::level(), fight.seconds, phase.m_sceneName,
               fmt::join(bought, ", "));
}

// Twice the score of every enemy that it sends.
int KillMoneyOf(const PhaseInfo& phase) {
    // Read once and kept, since Grind asks for every phase in the list each time.
    static const nlohmann::json enemies = ReadJsonAsset("data/enemies.json");
    int money = 0;
    for (const EnemyWave& wave : phase.m_enemyWaves) {
        for (const auto& point : wave.m_pointInfos) {
            for (const auto& enemy : point.m_enemyGroup.m_enemys) {
                // Ten enemies with a score of 5 add 2 * 10 * 5 = 100. A name that the table lacks
                // makes at() throw.
                money += 2 * enemy.m_count * enemies.at(enemy.m_name).at("score").get<int>();
            }
        }
    }
    return money;
}

}  // namespace

Career::Outcome Career::Run() {
    PlayTutorial();
    FollowMenuTutorial();
    driver_.Require("tap BtnPlay");  // the first week

    PrintHeading();
    for (const auto& [weekKey, week] : Phases::cates1) {
        // Indices start at 0, so with three weeks asked for, those with index 0 to 2 are played. A
        // phase given up in one week ends the career before the next begins.
        if (week->index >= options_.weeks || !outcome_.givenUpAt.empty()) break;
        outcome_.weeks.emplace_back();
        purchases_ = 0;
        // Without a folder the week counts as pictured from the start, and Fight never looks for a
        // picture.
        isPictured_ = options_.pictureFolder.empty();
        for (const auto& [key, phase] : week->m_phases) {
            if (Win(*week, *phase)) continue;
            // The break leaves only this week's phases. Its figures are still completed and
            // printed below, and then the outer loop sees the name and stops.
            outcome_.givenUpAt = week->label + ", " + phase->m_text;
            break;
        }
        outcome_.weeks.back().money = PersistentData::money;
        outcome_.weeks.back().lack = Shopper::Lacking();
        PrintLine(std::to_string(week->index + 1), outcome_.weeks.back(), purchases_);
    }
    outcome_.guns = int(ItemManager::ownedWeapons->list.size());
    outcome_.gunsOnSale = int(ItemManager::sellWeapons().size());
    return outcome_;
}

void Career::PlayTutorial() {
    driver_.Await("the tutorial", [] { return bool(GamePlayManager::instance); });
    if (!TutorialManager::isTutorial) throw std::runtime_error("the player is not a new one");
    if (Fight().defeats > 0) throw std::runtime_error("the tutorial was lost");
    ReturnToMenus();
}

// Its last hint is on the button that leads to the weeks.
void Career::FollowMenuTutorial() {
    Hands hands(driver_.host());
    // The hint is looked up anew at each step, because a tap may have moved it on. A step without
    // a hint or a target only lets time pass.
    for (int step = 0; TutorialManager::isTutorial; ++step) {
        if (step == 60) throw std::runtime_error("the menu tutorial does not end");
        driver_.host().Run(1);
        const auto* hint = Scenes::FindFirst<TutorialFocus>();
        if (Object* control = hint ? hint->target() : nullptr) hands.Tap(*control);
    }
}

bool Career::Win(const CateItem1& week, const PhaseInfo& phase) {
    // The reference stays good throughout, because weeks are added only in Run, between calls.
    Week& figures = outcome_.weeks.back();
    // With a patience of 12 the tries run from 0 to 11, and the twelfth defeat makes the answer
    // false.
    for (int defeats = 0; defeats < options_.patience; ++defeats) {
        figures.mostPlays = std::max(figures.mostPlays, defeats + 1);
        // Two defeats are behind the player and the third try is about to begin. Only the first
        // such phase of the career is kept, with its week counted from 1.
        if (defeats == 2 && outcome_.wall.empty()) {
            outcome_.wallWeek = int(outcome_.weeks.size());
            outcome_.wall = week.label + ", " + phase.m_text;
        }
        if (defeats >= 2 && options_.grinds) Grind();
        const auto bought = options_.buysNothing ? std::vector<std::string>() : shopper_.Visit(defeats > 0);
        // Grenades are taken out of the count, though they stay in the list that PrintPlay shows.
        purchases_ += bought.size() - std::ranges::count(bought, "grenade");

        Choose(week, phase);
        StartChosenPhase();
        // Compares the very object, to make sure that the taps have started the phase asked for
        // and not a neighbour.
        if (Phases::m_selectedPhase.get() != &phase) throw std::runtime_error("the list did not offer " + phase.m_key);
        const FightFigures fight = Fight();
        ReturnToMenus();
        figures.fights += fight;
        if (options_.listsPlays) PrintPlay(phase, fight, bought);
        if (fight.defeats > 0) continue;
        ++outcome_.phasesWon;
        return true;
    }
    return false;
}

// A won phase pays only the money of its kills again, and that grows with the enemies that it sends.
void Career::Grind() {
    const CateItem1* bestWeek = nullptr;
    const PhaseInfo* best = nullptr;
    int bestMoney = 0;
    for (const auto& [weekKey, week] : Phases::cates1) {
        if (week->hidden) continue;  // not in the list
        for (const auto& [key, phase] : week->m_phases) {
            const int money = KillMoneyOf(*phase);
            // Passes over phases not yet won and keeps the earlier of two that pay the same: out
            // of 300, 500 and 500 it takes the first 500.
            if (phase->completedLevel() <= 0 || money <= bestMoney) continue;
            std::tie(bestWeek, best, bestMoney) = std::tuple(week.get(), phase.get(), money);
        }
    }
    // Nothing has been won yet, so there is nothing to replay, and Win goes on to its next try.
    if (!best) return;

    const auto bought = options_.buysNothing ? std::vector<std::string>() : shopper_.Visit(true);
    purchases_ += bought.size() - std::ranges::count(bought, "grenade");
    Choose(*bestWeek, *best);
    StartChosenPhase();
    if (Phases::m_selectedPhase.get() != best) throw std::runtime_error("the list did not offer " + best->m_key);
    const FightFigures fight = Fight();
    ReturnToMenus();
    // Replays are counted apart and their fights are not added to the week's, so its averages tell
    // only of the phases being attempted.
    ++outcome_.weeks.back().grinds;
    outcome_.weeks.back().grindsLost += fight.defeats;
    if (options_.listsPlays) PrintPlay(*best, fight, bought, "grind");
}

void Career::Choose(const CateItem1& week, const PhaseInfo& phase) {
    const UIManager& menus = *UIManager::instance;
    const auto& phaseList = menus.battleSelectUI2->Require<BattleSelectUI2>();
    const auto isChosen = [&] {
        const UI1::GripSlideItem1* selected = phaseList.m_gripSlide1->selectedItem();
        return selected && std::any_cast<PhasePtr>(selected->m_obj).get() == &phase;
    };
    // Both halves are needed: a phase may still be selected in a list whose screen is closed or
    // that shows another week.
    const bool isWeekOpen = menus.m_CurrUI.get() == menus.battleSelectUI2.get() && Phases::selectedCate1.get() == &week;
    if (isWeekOpen && isChosen()) return;

    Hands hands(driver_.host());
    if (!isWeekOpen) {
        // Goes back screen by screen, with at most five taps, until the list of weeks is on top.
        for (int step = 0; menus.m_CurrUI.get() != menus.battleSelectUI1.get(); ++step) {
            if (step == 5) throw std::runtime_error("the list of weeks does not open");
            driver_.Require("tap BtnBack");
        }
        for (UI1::GripSlideItem1* item : menus.battleSelectUI1->Require<BattleSelectUI1>().m_gripSlide1->items) {
            if (std::any_cast<CatePtr>(item->m_obj).get() == &week) hands.Tap(item->object());
        }
        driver_.Require("tap BtnPlay");
        if (Phases::selectedCate1.get() != &week) throw std::runtime_error("the list did not open " + week.label);
    }
    for (UI1::GripSlideItem1* item : phaseList.m_gripSlide1->items) {
        if (std::any_cast<PhasePtr>(item->m_obj).get() == &phase) hands.Tap(item->object());
    }
    // A tap does not prove a choice, so the selection is read back from the list.
    if (!isChosen()) throw std::runtime_error("the list did not let " + phase.m_key + " be chosen");
}

// The deployment screen opens with the latest recruits chosen.
void Career::StartChosenPhase() {
    driver_.Require("tap BtnSelect");
    if (options_.leavesSquad) {
        Hands hands(driver_.host());
        for (UI1::GripSlideItem1* member :
             UIManager::instance->deploymentUI->Require<DeploymentUI1>().m_gripSlide1->items) {
            hands.Tap(member->object());
        }
    }
    driver_.Require("tap BtnPlay");
    driver_.Require("until scene " + Phases::m_selectedPhase->m_sceneName);
}

FightFigures Career::Fight() {
    // The watch starts before the first frame is played. The figures are shared and fill up during
    // the play, and a copy is handed out at the end.
    const std::shared_ptr<FightFigures> figures = Scorekeeper::Watch();
    std::optional<int> result = isPictured_ ? std::nullopt : PlayForPicture(kLongestFight);
    // Finishes the fight after the picture was taken, or after no enemy came close in time. The
    // limit starts again here, so a fight with a picture may last nearly twice as long.
    if (!result) result = bot_.Play(kLongestFight);
    if (!result) throw std::runtime_error(Phases::m_selectedPhase->m_key + " does not end");
    if (*result != PlayOutcome::complete) {
        figures->defeats = 1;
        // A defeat counts as all health lost, whatever was recorded. With a won play at 0.2, the
        // week's average is (1 + 0.2) / 2, or 60%.
        figures->healthLost = 1;
    }
    return *figures;
}

// In short spells, each of which lifts the bot's fingers at its end: a picture run is not measured as closely.
std::optional<int> Career::PlayForPicture(float seconds) {
    constexpr float kSpell = 0.1f;
    for (float played = 0; played < seconds; played += kSpell) {
        if (const std::optional<int> result = bot_.Play(kSpell)) return result;
        if (!Scorekeeper::IsPressed()) continue;
        const std::string file = fmt::format("{}/week-{}.png", options_.pictureFolder, outcome_.weeks.size());
        driver_.Require(fmt::format("screenshot '{}'", file));
        // Ends the search for this week. If a fight ends with no enemy close, the flag stays false
        // and the next one tries again.
        isPictured_ = true;
        break;
    }
    return std::nullopt;
}

void Career::ReturnToMenus() {
    // Read before the first tap, which leaves the play. Only a win in the last phase brings the
    // extra scene that has to be passed below.
    const bool isGameWon = Phases::m_selectedPhase->m_isLast1 && GamePlayManager::m_completedLevel > 0;
    driver_.Require("tap BtnContinue");
    if (isGameWon) driver_.Require(fmt::format("until scene {}\nwait 1\ntap BtnNext", kCompleteGameScene));
    driver_.Require(fmt::format("until scene {}\nwait 0.2", kMenuScene));

    // A new level, the plea for a rating, the invitation to sign in, the daily reward.
    while (TryTap("BtnContinue") || TryTap("BtnCancel") || TryTap("BtnConfirm")) driver_.host().Run(0.2f);
}

// The answer is read and not insisted on, so a button that is absent gives false, which is how the
// loop in ReturnToMenus comes to its end.
bool Career::TryTap(const std::string& target) { return driver_.Execute("tap " + target)["ok"] == true; }

}  // namespace dusk
