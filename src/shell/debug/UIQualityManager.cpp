#include "shell/debug/UIQualityManager.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

namespace dusk {
namespace {

int LevelCount() { return int(Graphics::qualityNames.size()); }

}  // namespace

void UIQualityManager::Start() {
    m_quality->SetValue(Graphics::qualityLevel);
    m_quality->onChange.Add({this, &UIQualityManager::SetQuality});
    m_postProcessing->onChange.Add(SetPostProcessing);

    const Ref<Camera> camera = Camera::Main();
    m_hdr->SetOn(camera->hdr);
    m_hdr->onChange.Add([camera](bool isOn) { camera->hdr = isOn; });
}

void UIQualityManager::Frame() {
    if (Input::KeyPressed(Key::O)) m_panel->SetActive(!m_panel->activeSelf());
    if (Input::KeyPressed(Key::Z)) StepQuality(-1);
    if (Input::KeyPressed(Key::X)) StepQuality(1);
}

void UIQualityManager::StepQuality(int step) const {
    m_quality->SetValue((m_quality->value() + step + LevelCount()) % LevelCount());
}

void UIQualityManager::SetQuality(int id) const {
    Graphics::qualityLevel = std::clamp(id, 0, LevelCount() - 1);
    const auto& pipeline = id <= 1 ? m_lowPipeline : id == 2 ? m_mediumPipeline : m_highPipeline;
    if (pipeline) Graphics::renderScale = pipeline->renderScale;
}

}  // namespace dusk
