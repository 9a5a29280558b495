#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace dusk {

// The player's choice of graphics quality, and the objects of a play scene that depend on it.
class SceneQuality1 : public Component {
public:
    enum class QualityEnum { qDefault = 0, qLow = 1 };

    struct Objects1 {
        std::vector<Ref<Object>> m_objects;

        void SetActive1(bool isActive) const;
    };

    static inline QualityEnum m_quality1 = QualityEnum::qDefault;
    static inline float m_renderScale = 1;

    Objects1 m_highObjects;
    Objects1 m_lowObjects;

    // "low1" is low, anything else the default. It also saves the basic record.
    static QualityEnum SetStaticQuality(const std::string& val);
    // Large screens draw fewer pixels.
    static void SetRenderScale();
    static void SetRenderScale(float scale);

    void SetQuality() const;
};

}  // namespace dusk
