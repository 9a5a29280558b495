#pragma once

#include <vector>

#include "platform/render/Image.h"
#include "platform/scene/Component.h"

namespace dusk {

class Picture;

// Plays the claw marks and bites of a hit on the full-screen picture beside it.
class ScreenEffect : public Component {
public:
    struct Sprites {
        std::vector<ImagePtr> items;
    };

    std::vector<Sprites> m_spritesList;

    void Wake() override;

    void StartEffect(int idx, float alpha);
    void EndEffect();

private:
    Routine ProcEffect(int idx, float alpha);

    Ref<Picture> image;
    size_t index = 0;
    bool isPlay = false;
};

}  // namespace dusk
