#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Object.h"

// The interface as a player sees it, for the tutorial, tools and tests.
namespace dusk::inspector {

struct Shown {
    Ref<Object> object;
    Rect rect;  // pixels
    std::string text;
    bool inView = false;    // false while it is scrolled away or off the screen
    bool tappable = false;  // a touch on it would reach a live control
    bool clipped = false;   // its text overflows its box or lacks a glyph
};

// Whatever draws something or catches touches, and is not faded out, in drawing order.
std::vector<Shown> ListShown();

// Scrolls the object into view, and gives a pixel at which a touch on it reaches a live control, if there is one.
std::optional<Vec2> Reach(Object& object);

}  // namespace dusk::inspector
