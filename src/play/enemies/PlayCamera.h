#pragma once

#include "platform/render/Camera.h"
#include "play/session/GamePlayManager.h"

namespace dusk {

// The camera that enemies face and show their health to.
inline Camera& PlayCamera() {
    return GamePlayManager::m_mainCamera1 ? *GamePlayManager::m_mainCamera1 : *Ref<Camera>(Camera::Main());
}

}  // namespace dusk
