#pragma once

#include "platform/scene/Component.h"

namespace dusk {

// Beside a squad member's animator: receives the cues "EndAnim1" and "onEndAnim2".
class AniEvent : public Component {
public:
    void Wake() override;

    // Only the first callback is kept.
    void onEventEndAnim(Callback<> callback);

    void EndAnim1();
    void onEndAnim2();

private:
    Callback<> _onEventEndAnim;
};

}  // namespace dusk
