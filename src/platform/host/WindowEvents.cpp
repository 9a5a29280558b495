/*
 * Drains SDL's event queue on each Poll and passes the events on to InputFeed in the order they
 * came. Device::inputMode decides the route: in touch mode fingers and the left mouse button
 * become fingers, otherwise the mouse is fed as a mouse and finger events are dropped. SDL
 * measures positions from the top left, in window units or fractions; they leave here as pixels
 * from the bottom left. Losing the focus releases everything and forgets the fingers.
 */
#include "platform/host/WindowEvents.h"

#include <SDL.h>

#include "platform/core/Device.h"
#include "platform/input/Input.h"

namespace dusk {
namespace {

// Well above the slot numbers that HandleFinger gives out, so the mouse does not collide with a
// real finger.
constexpr int kMouseAsFinger = 1000;
constexpr std::int64_t kNoFinger = -1;

bool IsPhone() { return Device::inputMode == InputMode::touch; }

void HandleKey(const SDL_KeyboardEvent& event) {
    // Letters go by the layout where it has Latin ones, and otherwise by their place on the keyboard.
    auto key = KeyNamed(SDL_GetKeyName(event.keysym.sym));
    // On a Cyrillic layout, for instance, the key in the place of A yields a letter that KeyNamed
    // does not know, while its scancode is still named A.
    if (!key && event.keysym.sym > 127) key = KeyNamed(SDL_GetScancodeName(event.keysym.scancode));
    if (!key) return;
    // A repeated press of a held key changes nothing in InputFeed. For Backspace a release goes in
    // first, so the press behind it counts as new, one frame later, and holding the key goes on
    // deleting.
    if (event.repeat && *key == Key::Backspace) InputFeed::SetKey(*key, false);
    InputFeed::SetKey(*key, event.state == SDL_PRESSED);
}

}  // namespace

WindowEvents::WindowEvents(SDL_Window* window) : window_(window) {
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");  // a drag that leaves the window keeps aiming
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // With this on, SDL also reports each touch as a mouse event. In touch mode a finger would
    // then arrive twice; in mouse mode those events are the only way a touch gets through.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, IsPhone() ? "0" : "1");
}

void WindowEvents::Poll() {
    SDL_ShowCursor(Screen::cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Process::Quit();
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        // SDL counts x to the right and y away from the user, so scrolling right by 1 gives -1,
        // the same as scrolling down.
        case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY - event.wheel.preciseX);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            // A late motion or lift of a forgotten finger then finds no slot and is ignored.
            fingers_.clear();
            return InputFeed::ReleaseAll();
        default: return;
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 position = ToPixels(event.motion.x, event.motion.y);
        if (!IsPhone()) return InputFeed::MoveMouse(position);
        // A finger cannot hover, so motion without the left button is dropped.
        if (event.motion.state & SDL_BUTTON_LMASK) InputFeed::Finger(kMouseAsFinger, position, true);
        return;
    }

    const Vec2 position = ToPixels(event.button.x, event.button.y);
    const bool isDown = event.button.state == SDL_PRESSED;
    if (IsPhone()) {
        if (event.button.button == SDL_BUTTON_LEFT) InputFeed::Finger(kMouseAsFinger, position, isDown);
        return;
    }
    InputFeed::MoveMouse(position);
    if (event.button.button == SDL_BUTTON_LEFT) InputFeed::SetMouseButton(MouseButton::primary, isDown);
    if (event.button.button == SDL_BUTTON_RIGHT) InputFeed::SetMouseButton(MouseButton::secondary, isDown);
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    if (!IsPhone()) return;
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A new finger looks for a free slot, the others for their own. If fingers 7 and 9 hold slots
    // 0 and 1 and 7 lifts, a new finger 12 takes slot 0 while 9 keeps slot 1. Slots are added only
    // at the end, so a finger's number does not change while it is down.
    auto finger = std::ranges::find(fingers_, event.type == SDL_FINGERDOWN ? kNoFinger : touch.fingerId);
    if (finger == fingers_.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        finger = fingers_.insert(finger, kNoFinger);
    }
    const bool isDown = event.type != SDL_FINGERUP;
    *finger = isDown ? touch.fingerId : kNoFinger;
    // SDL gives touches as fractions of the window, 0 to 1 from the top left.
    const Vec2 position = Vec2(touch.x, 1 - touch.y) * Vec2(Screen::width, Screen::height);
    InputFeed::Finger(int(finger - fingers_.begin()), position, isDown);
}

// On a high-DPI display the window's own units are larger than pixels.
Vec2 WindowEvents::ToPixels(int windowX, int windowY) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    // In a 1280x720 window with 2560x1440 pixels, the point (100, 19) becomes (100, 700) after the
    // flip and (200, 1400) after scaling.
    return Vec2(windowX, height - 1 - windowY) * Vec2(Screen::width, Screen::height) / Vec2(width, height);
}

}  // namespace dusk
