#pragma once

#include "content/screens/kit/Basics.h"
#include "uikit/MessageManager.h"

namespace dusk::ui {

inline constexpr float kDialogHeader = 72;

struct Dialog {
    Object& root;   // covers its parent with a shade: show and hide this
    Object& panel;  // "Panel"
    Object& body;   // "Panel/Body": the panel below its header
    SetLanguage1& title;
    UI1::ButtonBasic1& cross;  // "BtnCross"; hide it if it is not wanted
};

// A titled panel in the middle of the screen. `size` includes the header; keep it within 1240 x 690.
Dialog AddDialog(Parent parent, std::string name, Vec2 size, std::string titleKey);

// The scene's MessageManager, on a canvas of its own.
MessageManager& AddPopups(Object& scene);

}  // namespace dusk::ui
