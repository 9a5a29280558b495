#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/Dropdown.h"

namespace dusk {

// A panel for trying the quality levels. O shows and hides it; Z and X step through the levels.
class UIQualityManager : public Component {
public:
    // What goes with a range of levels.
    struct Pipeline {
        float renderScale = 1;
    };

    Ref<Object> m_panel;
    Ref<Dropdown> m_quality;         // lists Graphics::qualityNames
    Ref<Dropdown> m_postProcessing;  // lists "None"
    Ref<Toggle> m_hdr;
    std::optional<Pipeline> m_lowPipeline, m_mediumPipeline, m_highPipeline;

    void SetQuality(int id) const;
    static void SetPostProcessing(int /*id*/) {}

    void Start() override;
    void Frame() override;

private:
    void StepQuality(int step) const;
};

}  // namespace dusk
