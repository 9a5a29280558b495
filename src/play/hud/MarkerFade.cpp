/*
 * Each redraw gives the direct children the clamped alpha of the marker's picture and scales them
 * by its present width over the width at wake-up, so 100 against 200 gives 0.5.
 */
#include "play/hud/MarkerFade.h"

#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace dusk {

void MarkerFade::Wake() { fullWidth_ = object().Require<Widget>().size.x; }

void MarkerFade::Redraw() {
    const auto& marker = object().Require<Picture>();
    const float alpha = Clamp01(marker.color.a);
    for (Object* part : object().children()) {
        part->SetLocalScale(Vec3(marker.widget().size.x / fullWidth_));
        if (auto* label = part->Get<Label>()) label->color.a = alpha;
        if (auto* icon = part->Get<Picture>()) icon->color.a = alpha;
    }
}

}  // namespace dusk
