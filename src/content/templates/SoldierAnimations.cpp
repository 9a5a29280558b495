#include "content/templates/SoldierAnimations.h"

namespace dusk {
namespace {

// Only the name counts: a member's animator swaps in his own clip of that name.
ClipPtr Named(const std::string& name) { return std::make_shared<Clip>(Clip{.name = name}); }

}  // namespace

AnimatorControllerPtr SoldierAnimations(const std::string& hold) {
    const std::vector<AnimatorState> states{
        {.name = "Idle", .clip = Named("Idle"), .loop = true},
        {.name = "Aim", .clip = Named("Aim" + hold), .cues = {{.name = "EndAnim1"}}},
    };
    const std::vector<AnimatorTransition> transitions{
        {.from = "Idle", .to = "Aim", .when = {AnimatorCondition::Triggered("Aim")}, .fade = 0.3f},
    };
    return std::make_shared<AnimatorController>(states, transitions);
}

}  // namespace dusk
