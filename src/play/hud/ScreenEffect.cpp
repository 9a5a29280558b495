/*
 * Shows the images of one list in turn, 0.05 s apart, on a picture whose alpha is 0 between
 * effects.
 */
#include "play/hud/ScreenEffect.h"

#include "platform/ui/Picture.h"

namespace dusk {

void ScreenEffect::Wake() {
    image = object().Require<Picture>();
    EndEffect();
}

void ScreenEffect::StartEffect(int idx, float alpha) {
    index = 0;
    isPlay = true;
    StartRoutine(ProcEffect(idx, alpha));
}

void ScreenEffect::EndEffect() {
    image->color.a = 0;
    isPlay = false;
    index = 0;
}

// Hits that overlap share the index, and so hurry each other along.
Routine ScreenEffect::ProcEffect(int idx, float alpha) {
    // An idx outside the list throws here.
    const std::vector<ImagePtr>& frames = m_spritesList.at(idx).items;
    // EndEffect clears isPlay, so calling it from outside stops a waiting routine when it next
    // wakes.
    while (isPlay && index < frames.size()) {
        image->image = frames[index++];
        image->color = {1, 1, 1, alpha};
        if (index < frames.size()) co_await Seconds(0.05f);
    }
    EndEffect();
}

}  // namespace dusk
