/*
 * Turns events that come at any moment into input that holds still for a whole frame. The
 * InputFeed calls only queue closures; BeginFrame clears the last frame's marks and then runs the
 * queue in order. A closure that returns false stays at the front and ends the run, so a press and
 * release that arrive together show in two successive frames and nothing overtakes them. Input
 * reads the resulting state, which has no lock, so feeding and reading belong on one thread.
 */
#include "platform/input/Input.h"

#include <array>
#include <bitset>
#include <deque>
#include <functional>

#include "platform/core/Time.h"

namespace dusk {
namespace {

// The order must match the enumerators from Key::Space on, because KeyNamed adds the index to it:
// "Left" is at 4 and gives Space + 4.
constexpr auto kLongKeyNames =
    std::to_array<std::string_view>({"Space", "Escape", "Return", "Backspace", "Left", "Right", "Up", "Down"});

struct Switches {
    std::bitset<64> held, pressed, changed;

    // False if it has already changed in this frame.
    bool Set(size_t index, bool isDown) {
        // Asking for the state it already has succeeds and marks nothing, so a repeated press is
        // not a second one.
        if (held[index] == isDown) return true;
        if (changed[index]) return false;
        changed[index] = true;
        held[index] = pressed[index] = isDown;
        return true;
    }
    void BeginFrame() { pressed = changed = 0; }
};

Switches keys, mouseButtons;
// Presses gathered for physics steps. A frame may pass without a step, so they are kept until
// EndPhysicsStep instead of being cleared with the frame.
std::bitset<64> keysForStep;
std::vector<Touch> pointers;
Vec2 mousePosition;
float wheelDelta = 0;
std::string typedText;

// A change answers false when it must wait for the next frame, and then holds back those behind it.
std::deque<std::function<bool()>> changes;

bool UpdatePointer(int fingerId, Vec2 position, bool isDown) {
    const auto pointer = std::ranges::find(pointers, fingerId, &Touch::fingerId);
    if (pointer == pointers.end()) {
        if (isDown) pointers.push_back({.fingerId = fingerId, .position = position});
        // A move or lift of an unknown pointer: a lift is dropped and counts as done, so that it
        // does not block the queue.
        return true;
    }
    // The game must see a beginning or an end for a whole frame. A quick tap is therefore began in
    // one frame, ended in the next and gone in the third.
    if (pointer->phase == TouchPhase::began || pointer->isOver()) return false;
    // Several moves in a frame add up: 3 and then 4 pixels to the right give a delta of 7.
    pointer->delta += position - pointer->position;
    pointer->position = position;
    if (!isDown) {
        pointer->phase = TouchPhase::ended;
    } else if (pointer->delta != Vec2(0)) {
        pointer->phase = TouchPhase::moved;
    }
    return true;
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    // The letters are the first enumerators, so "C" becomes Key(2).
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Key(name[0] - 'A');
    const auto found = std::ranges::find(kLongKeyNames, name);
    if (found == kLongKeyNames.end()) return std::nullopt;
    return Key(int(Key::Space) + (found - kLongKeyNames.begin()));
}

std::vector<Touch> Input::Touches() {
    std::vector<Touch> fingers = pointers;
    std::erase_if(fingers, [](const Touch& touch) { return touch.fingerId == kMouseFingerId; });
    return fingers;
}

const std::vector<Touch>& Input::Pointers() { return pointers; }

Vec2 Input::MousePosition() { return mousePosition; }

bool Input::MouseHeld(MouseButton button) { return mouseButtons.held[size_t(button)]; }

bool Input::MousePressed(MouseButton button) { return mouseButtons.pressed[size_t(button)]; }

float Input::WheelDelta() { return wheelDelta; }

// Within a physics step KeyPressed looks at the gathered presses, so a key tapped and let go
// before the step ran still counts as held in it.
bool Input::KeyHeld(Key key) { return keys.held[size_t(key)] || KeyPressed(key); }

bool Input::KeyPressed(Key key) { return (Time::InPhysicsStep() ? keysForStep : keys.pressed)[size_t(key)]; }

const std::string& Input::TypedText() { return typedText; }

void InputFeed::Finger(int fingerId, Vec2 position, bool isDown) {
    changes.emplace_back([=] { return UpdatePointer(fingerId, position, isDown); });
}

void InputFeed::MoveMouse(Vec2 position) {
    changes.emplace_back([=] {
        // With the button down the mouse is a pointer too. If that pointer has to wait,
        // mousePosition stays as well, and the whole change is tried again next frame.
        if (Input::MouseHeld() && !UpdatePointer(Input::kMouseFingerId, position, true)) return false;
        mousePosition = position;
        return true;
    });
}

void InputFeed::SetMouseButton(MouseButton button, bool isDown) {
    changes.emplace_back([=] {
        if (!mouseButtons.Set(size_t(button), isDown)) return false;
        // The pointer can refuse after Set has succeeded. On the next try Set passes at once, as
        // the button already has the wanted state.
        return button != MouseButton::primary || UpdatePointer(Input::kMouseFingerId, mousePosition, isDown);
    });
}

void InputFeed::Wheel(float notches) {
    changes.emplace_back([=] {
        wheelDelta += notches;
        return true;
    });
}

void InputFeed::SetKey(Key key, bool isDown) {
    changes.emplace_back([=] { return keys.Set(size_t(key), isDown); });
}

void InputFeed::Type(std::string text) {
    changes.emplace_back([text = std::move(text)] {
        typedText += text;
        return true;
    });
}

void InputFeed::ReleaseAll() {
    changes.emplace_back([] {
        // A pointer that has only just begun is shown first and cancelled a frame later.
        if (std::ranges::count(pointers, TouchPhase::began, &Touch::phase) > 0) return false;
        for (Touch& pointer : pointers) {
            if (!pointer.isOver()) pointer.phase = TouchPhase::cancelled;
        }
        keys.held = mouseButtons.held = 0;
        return true;
    });
}

void InputFeed::BeginFrame() {
    keys.BeginFrame();
    mouseButtons.BeginFrame();
    wheelDelta = 0;
    typedText.clear();
    // Finished pointers must go before the phases are reset, or they would turn stationary and
    // stay for good.
    std::erase_if(pointers, [](const Touch& pointer) { return pointer.isOver(); });
    for (Touch& pointer : pointers) {
        pointer.delta = Vec2(0);
        pointer.phase = TouchPhase::stationary;
    }

    while (!changes.empty() && changes.front()()) changes.pop_front();
    // No step runs in a pause, and a key pressed there must not act when play resumes.
    if (Time::scale > 0) keysForStep |= keys.pressed;
}

// Called after a step, it leaves a press to the first step only, even if several run in one frame.
void InputFeed::EndPhysicsStep() { keysForStep = 0; }

}  // namespace dusk
