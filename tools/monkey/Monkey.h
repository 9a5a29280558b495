#pragma once

#include "drive/Driver.h"
#include "platform/core/Random.h"

namespace dusk {

// Taps, drags and presses keys at random, and throws as soon as the game is in a state it should never be in.
class Monkey {
public:
    // How many inputs went to each part of the game, to show that a run went everywhere.
    struct Reach {
        int menus = 0, tutorial = 0, play = 0;
        Reach& operator+=(const Reach& more) {
            menus += more.menus, tutorial += more.tutorial, play += more.play;
            return *this;
        }
    };

    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), host_(driver.host()), chance_(seed) {}

    // Gives how many inputs it made, which is fewer if the game quit.
    int Play(int inputs);
    const Reach& reach() const { return reach_; }

private:
    void Act();
    void TapSomeControl();
    void SeekAFight();
    void TapAt(Vec2 point);
    void Drag();
    void MoveStrayFinger();
    void ChangeTheWorld();
    Vec2 AnyPoint();
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[chance_.Int(0, int(choices.size()) - 1)];
    }

    static void CheckBalances();
    // Does what a sensible player would, until the main menu is there and takes a tap.
    void FindTheWayOut();
    bool FollowHint();

    Driver& driver_;
    HeadlessHost& host_;
    RandomStream chance_;
    Reach reach_;
};

}  // namespace dusk
