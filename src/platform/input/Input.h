#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace dusk {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Escape, Return, Backspace, Left, Right, Up, Down,
};
// clang-format on

// By the enumerator's name.
std::optional<Key> KeyNamed(std::string_view name);

enum class MouseButton { primary, secondary };

// A touch is cancelled, not ended, when the window loses it.
enum class TouchPhase { began, moved, stationary, ended, cancelled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // pixels from the bottom left
    Vec2 delta;     // since the last frame
    TouchPhase phase = TouchPhase::began;

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

// This frame's input. However quick a press is, it lasts one frame at least.
class Input {
public:
    static constexpr int kMouseFingerId = -1;

    // Fingers only, in the order they went down.
    static std::vector<Touch> Touches();
    // The fingers, and the mouse as one more while its primary button is down.
    static const std::vector<Touch>& Pointers();

    static Vec2 MousePosition();
    static bool MouseHeld(MouseButton button = MouseButton::primary);
    static bool MousePressed(MouseButton button = MouseButton::primary);
    static float WheelDelta();  // notches; positive is away from the user

    static bool KeyHeld(Key key);
    // In the frame it went down; for a physics step, in the first one after that. For Back, use a BackHandler.
    static bool KeyPressed(Key key);
    static const std::string& TypedText();  // UTF-8
};

// For the hosts: what happens here shows in Input from the next frame on.
class InputFeed {
public:
    static void Finger(int fingerId, Vec2 position, bool isDown);
    static void MoveMouse(Vec2 position);
    static void SetMouseButton(MouseButton button, bool isDown);
    static void Wheel(float notches);
    static void SetKey(Key key, bool isDown);
    static void Type(std::string text);
    // The window has lost focus.
    static void ReleaseAll();

    // For the frame loop.
    static void BeginFrame();
    static void EndPhysicsStep();
};

}  // namespace dusk
