/*
 * Turns a spinner's arc while progress is on: each frame adds to a count of turns, and its
 * fraction places both fills.
 */
#include "uikit/ProgressCircular1.h"

namespace dusk {

void ProgressCircular1::Wake() {
    ShowPart(m_imageBack, m_isBackScreen);
    // One that was started before it ever showed wakes because of that.
    object().SetActive(m_autoStart || m_showInStart || mIsProgress);
}

void ProgressCircular1::Start() {
    if (m_autoStart) StartProgress();
}

void ProgressCircular1::SetSpinning(bool spinning) {
    mIsProgress = spinning;
    mFill = 0;
    m_imageProgress1->fillClockwise = true;
    m_imageProgress2->fillClockwise = false;
    Progress(0);
    object().SetActive(spinning);
}

void ProgressCircular1::Frame() {
    if (!mIsProgress) return;
    constexpr float kTurnsPerSecond = 0.7f;
    mFill += Time::Delta() * kTurnsPerSecond * m_speed;
    Progress(mFill);
}

void ProgressCircular1::Progress(float fill) {
    // A turn of 0.3 lies in quarter 1: both fills begin at origin 3, the head covers the 0.05 past
    // the quarter, and the tail takes the remaining 0.7 of a 0.75 arc.
    const float turn = glm::fract(fill);
    const int quarter = int(turn * 4);
    m_imageProgress1->fillOrigin = m_imageProgress2->fillOrigin = (4 - quarter) % 4;
    m_imageProgress1->fillAmount = turn - float(quarter) * 0.25f;
    m_imageProgress2->fillAmount = m_length - m_imageProgress1->fillAmount;
}

}  // namespace dusk
