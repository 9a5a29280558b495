#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace dusk {

class Picture;

// Pulsing red arrows round the centre of the screen, one for each enemy outside it.
class DetectEnemy : public Component {
public:
    static inline int closestEnemySide = 1;  // of the nearest such enemy: -1 left, 1 right

    TemplatePtr m_arrowPrefab;  // points up, and turns about the centre of the screen
    std::vector<Ref<Picture>> m_imgList;

    void Start() override;
    void Frame() override;

private:
    static constexpr int m_maxTransparency = 10;

    void MarkEnemies();
    Picture& Arrow(size_t index);
    int TakeAngle(int wanted);

    std::vector<int> m_angles;  // those taken in this pass, whole degrees
    int m_transparency = 0;
    int m_operator = 1;
    int count = 0;
};

}  // namespace dusk
