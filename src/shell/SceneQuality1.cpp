#include "shell/SceneQuality1.h"

#include "data/player/PersistentData.h"
#include "platform/core/Device.h"
#include "platform/core/Numbers.h"
#include "platform/render/Graphics.h"

namespace dusk {

void SceneQuality1::Objects1::SetActive1(bool isActive) const {
    for (const Ref<Object>& member : m_objects) member->SetActive(isActive);
}

SceneQuality1::QualityEnum SceneQuality1::SetStaticQuality(const std::string& val) {
    const bool isLow = val == "low1";
    m_quality1 = isLow ? QualityEnum::qLow : QualityEnum::qDefault;
    const auto& names = Graphics::qualityNames;
    Graphics::qualityLevel = int(std::ranges::find(names, isLow ? "Mobile1_Low1" : "Mobile1_High1") - names.begin());
    SetRenderScale();

    PersistentData::m_graphcsQuality1 = val;
    PersistentData::SaveBasicData();
    return m_quality1;
}

void SceneQuality1::SetRenderScale() {
    const auto pixels = float(Screen::width * Screen::height);
    const float costPerPixel = m_quality1 == QualityEnum::qLow ? 1e-6f : 4.8e-7f;
    const int tenths = Round(1 / std::sqrt(pixels * costPerPixel) * 10);
    SetRenderScale(std::clamp(float(tenths) * 0.1f, 0.3f, 1.0f));
}

void SceneQuality1::SetRenderScale(float scale) {
    m_renderScale = Graphics::renderScale = std::clamp(scale, 0.1f, 1.0f);
}

void SceneQuality1::SetQuality() const {
    const bool isLow = m_quality1 == QualityEnum::qLow;
    m_lowObjects.SetActive1(isLow);
    m_highObjects.SetActive1(!isLow);
}

}  // namespace dusk
