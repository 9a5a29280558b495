/*
 * Answers questions about named buttons and axes from the current state in Input, matching the
 * names exactly, case included.
 */
#include "platform/input/Bindings.h"

#include <stdexcept>

#include "platform/input/Input.h"

namespace dusk {
namespace {

// Holding both keys still gives 1, so W with Up is no faster than W alone.
float EitherHeld(Key letter, Key arrow) { return Input::KeyHeld(letter) || Input::KeyHeld(arrow) ? 1 : 0; }

}  // namespace

bool Bindings::IsHeld(std::string_view button) {
    if (button == "Fire1") return Input::MouseHeld(MouseButton::primary);
    if (button == "Fire2") return Input::MouseHeld(MouseButton::secondary);
    if (button == "Jump") return Input::KeyHeld(Key::Space);
    throw std::invalid_argument("there is no button " + std::string(button));
}

float Bindings::Axis(std::string_view axis) {
    // Opposite directions cancel: D and A together give 1 - 1 = 0.
    if (axis == "Horizontal") return EitherHeld(Key::D, Key::Right) - EitherHeld(Key::A, Key::Left);
    if (axis == "Vertical") return EitherHeld(Key::W, Key::Up) - EitherHeld(Key::S, Key::Down);
    throw std::invalid_argument("there is no axis " + std::string(axis));
}

}  // namespace dusk
