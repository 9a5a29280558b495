#pragma once

#include "play/session/GamePlayManager.h"

namespace dusk {

// The pause from before PlayUIManager.
class _PlayManager : public Component {
public:
    static inline Ref<_PlayManager> me;
    static inline bool m_isPaused = false;

    Ref<Object> m_PauseUI;

    void SetUp() { me = this; }

    void _GamePause(bool isPause) const {
        m_isPaused = isPause;
        m_PauseUI->SetActive(isPause);
        GamePlayManager::PausePlay(isPause);
    }
};

}  // namespace dusk
