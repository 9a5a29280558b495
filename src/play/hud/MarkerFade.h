#pragma once

#include "platform/scene/Component.h"

namespace dusk {

// Makes the texts and icons of a hit marker grow and fade with the marker's own picture.
class MarkerFade : public Component {
public:
    void Wake() override;
    void Redraw() override;

private:
    float fullWidth_ = 1;
};

}  // namespace dusk
