#include "shell/debug/LoadingDemo.h"

#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"

namespace dusk {
namespace {

constexpr const char* kPreference = "LevelName";

}  // namespace

void LevelButton::Start() {
    auto& button = object().Require<UI1::ButtonBasic1>();
    button.SetLable(caption_);
    button.OnClick({this, &LevelButton::Go});
}

void LevelButton::Go() const {
    Preferences::SetString(kPreference, nextLevel);
    Scenes::Load(middleScene);
}

Routine scene2::ProcLoad() {
    co_await Seconds(3);
    const std::string level = Preferences::GetString(kPreference);
    if (Scenes::Exists(level)) {
        Scenes::Load(level);
    } else {
        Log::Warning("the preference LevelName names no scene");
    }
}

}  // namespace dusk
