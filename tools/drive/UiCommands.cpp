// The commands that read and work the interface.

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "platform/input/Input.h"
#include "platform/scene/ActiveSet.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Inspector.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace dusk {
namespace {

using Json = nlohmann::json;

constexpr int kTapFinger = 99;  // clear of the fingers that a script may be holding down

// Each run of white space as one blank, and none at the ends.
std::string Squeezed(const std::string& text) {
    std::istringstream words(text);
    std::string squeezed;
    for (std::string word; words >> word;) squeezed += (squeezed.empty() ? "" : " ") + word;
    return squeezed;
}

bool IsNamed(const inspector::Shown& shown, const std::string& target) {
    return Squeezed(shown.text) == target || ("/" + shown.object->Path()).ends_with("/" + target);
}

bool HoldsText(const Object& object, const std::string& text) {
    if (!object.activeInHierarchy()) return false;
    const Label* label = object.Get<Label>();
    if (label && Squeezed(label->text) == text) return true;
    return std::ranges::any_of(object.children(), [&](const Object* child) { return HoldsText(*child, text); });
}

bool Shows(const std::string& text) {
    // Asked each frame, so nothing is laid out until some label holds the text.
    const auto holdsText = [&](const Canvas* canvas) { return HoldsText(canvas->object(), text); };
    if (std::ranges::none_of(ActiveSet<Canvas>::All(), holdsText)) return false;
    return std::ranges::any_of(inspector::ListShown(),
                               [&](const auto& shown) { return shown.inView && Squeezed(shown.text) == text; });
}

// A heading and a button may share a text, so the topmost one that can be tapped is meant.
Vec2 FindTapPoint(const std::string& target) {
    if (target.empty()) throw std::invalid_argument("the target is empty");
    const std::vector<inspector::Shown> list = inspector::ListShown();
    bool isThere = false;
    for (auto shown = list.rbegin(); shown != list.rend(); ++shown) {
        if (!IsNamed(*shown, target)) continue;
        isThere = true;
        if (const auto point = inspector::Reach(*shown->object)) return *point;
    }
    throw std::runtime_error("\"" + target + (isThere ? "\" is covered, disabled or no control" : "\" is not shown"));
}

Json Describe(const inspector::Shown& shown) {
    return {{"path", shown.object->Path()},
            {"rect", {shown.rect.x, shown.rect.y, shown.rect.width, shown.rect.height}},
            {"text", shown.text},
            {"tappable", shown.tappable},
            {"clipped", shown.clipped}};
}

}  // namespace

void DefineUiCommands(Driver& driver) {
    HeadlessHost& host = driver.host();

    driver.Define("ui", [](const Arguments&, Json& answer) {
        answer["elements"] = Json::array();
        for (const inspector::Shown& shown : inspector::ListShown()) {
            if (shown.inView) answer["elements"].push_back(Describe(shown));
        }
    });

    driver.Define("tap TARGET", [&](const Arguments& arguments, Json&) {
        const Vec2 point = FindTapPoint(Squeezed(arguments.Text(0)));
        for (const bool isDown : {true, false}) {
            host.Point(kTapFinger, point, isDown);
            host.Step();
        }
        host.Step();  // whatever the tap opened has started and settled
    });

    driver.Define("type TEXT", [&](const Arguments& arguments, Json&) {
        if (!TextField::focused) throw std::runtime_error("no field has the keyboard");
        InputFeed::Type(arguments.Text(0));
        host.Step();
    });

    driver.Define("until text TEXT [SECONDS]", [&](const Arguments& arguments, Json&) {
        const std::string text = Squeezed(arguments.Text(0));
        driver.Await(
            "the text \"" + text + "\"", [&] { return Shows(text); }, arguments.Seconds(1, 30));
    });
}

}  // namespace dusk
