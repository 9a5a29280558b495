#pragma once

#include "content/screens/kit/Controls.h"

namespace dusk {

class UIManager;

inline constexpr float kTopBarHeight = 76;
inline const Vec2 kScreenBodySize{1232, 548};

// The layers of the menu scene, from the bottom up. Each builder adds to them, and tells the navigator what it made.
struct MenuFrame {
    UIManager& navigator;  // its barUI is set
    Object& screens;       // the whole display
    Object& overlays;      // all but the top bar, which stays in reach: a dialog here is at most 630 high
    Object& prompts;       // the whole display, over the top bar
    Object& hints;
};

// The layers and the top bar.
MenuFrame AddMenuFrame(Object& scene);

// A backdrop, and a heading over a body, of one size at every shape of display, in the middle of the room under the top
// bar.
struct MenuScreen {
    Object& root;     // it starts hidden
    Object& heading;  // 1232 x 64, with the title in its left 420
    Object& body;     // kScreenBodySize
    SetLanguage1& title;
};

MenuScreen AddMenuScreen(const MenuFrame& frame, std::string name, std::string titleKey, const std::string& icon);

}  // namespace dusk
