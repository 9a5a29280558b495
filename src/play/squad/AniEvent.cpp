/*
 * Listens to the animator's cues from Wake on and passes the end of the first animation to one
 * stored callback.
 */
#include "play/squad/AniEvent.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"

namespace dusk {

void AniEvent::Wake() {
    const auto receive = [this](const std::string& cue) {
        if (cue == "EndAnim1") EndAnim1();
        if (cue == "onEndAnim2") onEndAnim2();
    };
    object().Require<Animator>().onCue.Add({this, receive});
}

void AniEvent::onEventEndAnim(Callback<> callback) {
    // Later callbacks are dropped silently, even after the first has run.
    if (!_onEventEndAnim) _onEventEndAnim = std::move(callback);
}

void AniEvent::EndAnim1() {
    _onEventEndAnim();
    Log::Info("onEndAnim");
}

void AniEvent::onEndAnim2() { Log::Info("onEndAnim2"); }

}  // namespace dusk
