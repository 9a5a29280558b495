/*
 * Makes one random input after another and checks the game after each. Play counts the input, lets
 * Act choose and carry it out, then looks for uncaught errors and negative balances. At intervals
 * and after the last input, FindTheWayOut has to bring the game back to its main menu, or the run
 * fails. Every choice is drawn from the one stream chance_, so adding, removing or moving a draw
 * changes all that follows for the same seed.
 */
#include "monkey/Monkey.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "menus/MainUI.h"
#include "menus/UIManager.h"
#include "platform/core/Calendar.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Inspector.h"
#include "play/session/GamePlayManager.h"
#include "play/tutorial/TutorialFocus.h"
#include "shell/MainManager1.h"
#include "shell/TutorialManager.h"
#include "uikit/ButtonBasic1.h"

namespace dusk {
namespace {

// Two fingers, so that the stray one can stay down while the other taps and drags.
constexpr int kTapFinger = 0, kStrayFinger = 1;
constexpr int kInputsBetweenWaysOut = 700;

// Being on the right screen is not enough: time must run at its normal speed and the play button
// must have a point that takes a tap, so a popup over the button makes this false.
bool IsAtMainMenu() {
    if (!UIManager::instance || TutorialManager::isTutorial || Time::scale != 1) return false;
    Object& play = UIManager::instance->mainUI->Require<MainUI>().m_btnPlay->object();
    return play.activeInHierarchy() && inspector::Reach(play);
}

}  // namespace

int Monkey::Play(int inputs) {
    for (int made = 1; made <= inputs; ++made) {
        // The input counts for the state before it is made. The tutorial is asked first, so a
        // fight within the tutorial counts as tutorial and not as play.
        ++(TutorialManager::isTutorial ? reach_.tutorial : GamePlayManager::instance ? reach_.play : reach_.menus);
        Act();
        if (made % kInputsBetweenWaysOut == 0 || made == inputs) FindTheWayOut();
        if (Log::uncaughtCount > 0) throw std::runtime_error(fmt::format("an uncaught error at input {}", made));
        CheckBalances();
        // Quitting is tested after the checks, so an error raised by the very input that ended the
        // game is still reported.
        if (Process::isQuitting) return made;
    }
    return inputs;
}

void Monkey::Act() {
    // One roll decides for the whole chain, and each branch's share is the gap between its limit
    // and the one before: 62 to 67 is 6 in 100. A roll below 5 away from the main menu falls
    // through to a tap on some control.
    const int roll = chance_.Int(0, 99);
    if (roll < 5 && IsAtMainMenu()) {
        SeekAFight();
    } else if (roll < 62) {
        TapSomeControl();
    } else if (roll < 68) {
        TapAt(AnyPoint());
    } else if (roll < 76) {
        Drag();
    } else if (roll < 84) {
        MoveStrayFinger();
    } else if (roll < 92) {
        driver_.Require("key Escape");
    } else if (roll < 96) {
        // Down or up is drawn afresh each time, so a key can stay held through many inputs, until
        // it is drawn again or everything is released.
        InputFeed::SetKey(OneOf({Key::Space, Key::B, Key::Backspace, Key::Return}), chance_.Int(0, 1));
    } else if (roll < 98) {
        InputFeed::Type(OneOf({"a", "CODE1234", "한글", "{0}%s\"\\"}));
        InputFeed::Wheel(chance_.Float(-5, 5));
    } else {
        ChangeTheWorld();
    }
    // Often at once, since most faults hide between one input and the next.
    host_.Run(OneOf({0.0f, 0.0f, 0.0f, 0.02f, 0.02f, 0.1f, 0.1f, 0.6f}));
}

// The range goes 5 pixels past each edge, so points outside the screen are tried as well.
Vec2 Monkey::AnyPoint() { return Vec2(chance_.Int(-5, Screen::width + 5), chance_.Int(-5, Screen::height + 5)); }

void Monkey::TapSomeControl() {
    std::vector<inspector::Shown> controls = inspector::ListShown();
    std::erase_if(controls, [](const inspector::Shown& shown) { return !shown.tappable || !shown.inView; });
    // The centre is tapped without asking whether it can be reached, so the tap may land on
    // something lying over the control.
    TapAt(controls.empty() ? AnyPoint() : controls[chance_.Int(0, int(controls.size()) - 1)].rect.center());
}

// Random taps seldom get through the screens before a fight, so now and then it goes the straight way.
void Monkey::SeekAFight() {
    for (const char* target : {"BtnPlay", "BtnPlay", "BtnSelect", "BtnPlay"}) {  // weeks, phases, squad, fight
        // Execute reports a failed tap in its answer, which is ignored here, so a missing button
        // does not end the run.
        driver_.Execute(std::string("tap ") + target);
        host_.Run(0.7f);
    }
}

void Monkey::TapAt(Vec2 point) {
    for (const bool isDown : {true, false}) {
        host_.Point(kTapFinger, point, isDown);
        host_.Step();
    }
}

void Monkey::Drag() {
    constexpr int kSteps = 6;
    const Vec2 from = AnyPoint(), to = AnyPoint();
    for (int step = 0; step <= kSteps; ++step) {
        // Seven points are sent: the finger is down for steps 0 to 5 and lifts at step 6, exactly
        // on the end point.
        host_.Point(kTapFinger, glm::mix(from, to, float(step) / kSteps), step < kSteps);
        host_.Step();
    }
}

// It stays down through whatever comes next: other taps, popups and changes of scene.
void Monkey::MoveStrayFinger() { host_.Point(kStrayFinger, AnyPoint(), chance_.Int(0, 1)); }

// What a monkey could not bring about by itself in the time that it has.
void Monkey::ChangeTheWorld() {
    switch (chance_.Int(0, 7)) {
        case 0: driver_.Require(fmt::format("ads {}", OneOf({"finished", "skipped", "failed", "none"}))); break;
        case 1: driver_.Require(fmt::format("signin {}", OneOf({"ok", "fail"}))); break;
        // The clock may jump 10 hours back or up to 40 ahead, so the date can change in either
        // direction.
        case 2: Calendar::Set({Calendar::Now().seconds + 3600 * chance_.Int(-10, 40)}); break;
        case 3: InputFeed::ReleaseAll(); break;
        case 4: host_.Run(chance_.Float(1, 40)); break;
        case 5:
            if (!UIManager::instance || TutorialManager::isTutorial) break;
            // The largest amount leaves room for a gain of only 647 in a 32-bit int.
            driver_.Require(
                fmt::format("set {} {}", OneOf({"money", "gold", "xpScore"}), OneOf({0, 9, 50'000, 2'147'483'000})));
            break;
        // Both 6 and 7 come here, so autoplay is twice as likely as any other single case, but it
        // does something only during a fight.
        default:
            if (GamePlayManager::instance) driver_.Require(fmt::format("autoplay {}", chance_.Int(1, 120)));
    }
}

void Monkey::CheckBalances() {
    // The list of weapons is dereferenced below, so nothing is read until loading is done.
    if (!MainManager1::isLoaded) return;
    using Player = PersistentData;
    int lowest = std::min({Player::money, Player::gold, Player::score, Player::xpScore, Player::ownedBombCount,
                           Player::remainPlayCount, Player::armorCapacity});
    for (const auto& [idx, weapon] : ItemManager::ownedWeapons->list)
        lowest = std::min({lowest, weapon->ammo, weapon->count});
    if (lowest < 0) throw std::runtime_error("a balance is below zero");
}

// False means that there was nothing to tap: no hint, no active target, or a target that cannot be
// reached. The caller then tries buttons by name.
bool Monkey::FollowHint() {
    const auto* hint = Scenes::FindFirst<TutorialFocus>();
    Object* target = hint ? hint->target() : nullptr;
    const auto point = target && target->activeInHierarchy() ? inspector::Reach(*target) : std::nullopt;
    if (point) TapAt(*point);
    return point.has_value();
}

void Monkey::FindTheWayOut() {
    const auto taps = [&](const std::string& target) { return driver_.Execute("tap " + target)["ok"] == true; };
    // A held key or the stray finger could otherwise disturb the way out.
    InputFeed::ReleaseAll();
    // Each step waits for the last move to take effect and then makes one suited to the state.
    // Eighty waits of 0.7 s give the game at least 56 s before it counts as stuck.
    for (int step = 0; step < 80; ++step) {
        host_.Run(0.7f);
        if (Process::isQuitting || IsAtMainMenu()) return;
        if (GamePlayManager::instance) {
            if (!taps("BtnContinue")) driver_.Require("autoplay 60");
        } else if (!TutorialManager::isTutorial) {
            driver_.Require("key Escape");
            // For what Back does not close, such as the plea for a rating.
            if (step % 4 == 3 && !taps("BtnContinue") && !taps("BtnConfirm")) taps("BtnCancel");
        } else if (!FollowHint()) {
            for (const char* target : {"BtnPlay", "BtnBack", "BtnCancel", "BtnClose", "BtnConfirm", "BtnCross"}) {
                // The first button that takes the tap ends the round, so the order of the names is
                // their priority.
                if (taps(target)) break;
            }
        }
    }
    throw std::runtime_error("there is no way on from here, in " + Scenes::CurrentName());
}

}  // namespace dusk
