#pragma once

#include "platform/scene/Component.h"

namespace dusk {

class Label;
class Picture;

// The score of an endless run, and the bonus that rises after each cleared wave.
class EndlessPlayUI : public Component {
public:
    static inline Ref<EndlessPlayUI> instance;

    Ref<Label> m_txtEndlessScore;
    Ref<Label> m_txtSuccessScore;
    Ref<Picture> m_imgGold;
    Ref<Label> m_txtGold;
    Ref<Object> m_waveSaved;

    void Start() override;

    static void SetEndlessScore(int score);
    static void ShowSuccesSore(int score, int gold);

private:
    Routine ProcShowSuccess(int score, int gold);
    void SetSuccessAlpha(float alpha);
};

}  // namespace dusk
