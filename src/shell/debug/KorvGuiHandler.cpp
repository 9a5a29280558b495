#include "shell/debug/KorvGuiHandler.h"

#include "platform/core/Device.h"
#include "platform/ui/Button.h"

namespace dusk {
namespace {

constexpr std::string_view kButtonMark = "Btn";

bool IsOverlay(const std::string& screen) {
    return screen == "Options" || screen == "Pause" || screen == "LeaveWarning";
}

}  // namespace

void KorvGuiHandler::Start() {
    screens_ = Screen::height > Screen::width ? portrait : landscape;
    for (Button* button : object().GetAllInChildren<Button>()) {
        const std::string& name = button->object().name;
        const size_t mark = name.find(kButtonMark);
        if (mark == std::string::npos) continue;
        button->onClick.Clear();
        button->onClick.Add({this, [this, screen = name.substr(mark + kButtonMark.size())] { Open(screen); }});
    }
    Open("Title");
}

void KorvGuiHandler::Open(const std::string& screenName) const {
    Object& wanted = screens_->Child(screenName);
    if (IsOverlay(screenName)) return wanted.SetActive(!wanted.activeSelf());
    for (Object* screen : screens_->children()) screen->SetActive(screen == &wanted);
}

}  // namespace dusk
