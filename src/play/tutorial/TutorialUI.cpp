/*
 * Animates one hint by shrinking a hole from oversized to its rest place and laying four masks
 * round it. Init starts the closing, Frame reduces m_cavityVal, and SetCavitySize turns that into
 * a position and size before AlignMembrane fits the masks. SetRest can move the goal while this is
 * under way.
 */
#include "play/tutorial/TutorialUI.h"

#include "platform/scene/Scenes.h"
#include "shell/TutorialManager.h"

namespace dusk {
namespace {

constexpr float kOpeningSize = 1000;
constexpr float kUnblockSize = 10;
constexpr float kArrowTravel = 25;
constexpr int kSkippedFrames = 2;

void Put(Widget& mask, Vec2 position, Vec2 size) {
    mask.position = position;
    mask.size = size;
}

}  // namespace

// The rest places are read here, once: later the arrow and the hole may be anywhere on their way.
void TutorialUI::Wake() {
    membrane_ = object().GetInChildren<TutorialMembrane1>();
    initPositionArrow = m_imgArrow->widget().position;
    initCavityPosition = membrane_->m_rectCavity->position;
    initCavityRect = membrane_->m_rectCavity->size;
    TutorialManager::onClearUIs.Add({this, [this] { object().SetActive(false); }});
}

void TutorialUI::Init(bool isTutorial) {
    m_isTutorial = isTutorial;
    // Comes before membrane_ is used, because activating the object is what lets it wake.
    object().SetActive(isTutorial);
    if (!isTutorial) return;

    m_imgArrow->color = Rgb(0xFF5E2F);
    for (TutorialUI* other : object().Root().GetAllInChildren<TutorialUI>()) {
        if (other != this) other->object().SetActive(false);
    }
    m_cavityVal = kOpeningSize;
    if (membrane_) SetCavitySize(m_cavityVal);  // under a hidden parent it has not woken yet
    isInit = true;
}

void TutorialUI::HideAll() {
    // Covers every root, whereas Init hides only the overlays under its own.
    for (const TutorialUI* overlay : Scenes::FindAll<TutorialUI>()) overlay->object().SetActive(false);
}

void TutorialUI::SetRest(Vec2 position, Vec2 size) {
    initCavityPosition = position;
    initCavityRect = size;
    // Keeps the current m_cavityVal, so a moved goal does not restart the closing.
    SetCavitySize(m_cavityVal);
}

void TutorialUI::Frame() {
    if (!isInit || !m_isTutorial) return;
    // initWait is never set back, so only the first showing waits.
    if (initWait < kSkippedFrames) {
        ++initWait;
        return;
    }
    // One step is a fiftieth of a second. The floor of 0.2 applies to frames shorter than 4
    // milliseconds.
    const float steps = std::max(Time::RealDelta() * 50, 0.2f);
    MoveArrow(steps);
    if (m_cavityVal > 0) {
        // At one step a frame the surplus goes 1000, 800, 640, and falls below kUnblockSize after
        // 21 frames, about 0.4 seconds.
        m_cavityVal = Lerp(m_cavityVal, 0, 0.2f * steps);
        SetCavitySize(m_cavityVal);
    }
    if (m_cavityVal < kUnblockSize) ShowPart(membrane_->m_imgBlockTouch, false);
}

void TutorialUI::MoveArrow(float steps) {
    if (m_arrowPosition >= kArrowTravel) m_operator = -1;
    if (m_arrowPosition <= 0) m_operator = 1;
    // The clamp lands exactly on 0 or 25, which the tests above need to turn the arrow round.
    m_arrowPosition = std::clamp(m_arrowPosition + m_operator * 0.7f * steps, 0.0f, kArrowTravel);
    m_imgArrow->widget().position = initPositionArrow + Vec2(m_arrowPosition, 0);
}

// The hole is pivoted at its left edge, at the height of its anchor, and grows about its middle.
void TutorialUI::SetCavitySize(float extra) {
    Widget& hole = *membrane_->m_rectCavity;
    extra = std::floor(extra);
    // With x 100, width 200 and a surplus of 100, the hole starts at 50 and is 300 wide, so its
    // middle stays at 200.
    Put(hole, initCavityPosition + Vec2(-0.5f, hole.anchorMin.y - 0.5f) * extra, initCavityRect + extra);
    AlignMembrane();
}

// The masks are anchored to suit the hole: at the bottom, in the middle or at the top.
void TutorialUI::AlignMembrane() {
    constexpr float kTall = 2000;
    constexpr float kWide = 10000;
    const Widget& hole = *membrane_->m_rectCavity;
    const float y = hole.position.y;
    const float height = hole.size.y;

    float rowY = y;
    // With y 100 and height 80, the lower mask ends at 80, the side row runs from 80 to 200, and
    // the upper mask begins at 200.
    if (hole.anchorMin.y == 0) {
        Put(*membrane_->m_rectUP, {0, y + height + kMargin}, {0, 0});
        Put(*membrane_->m_rectDown, {0, 0}, {0, y - kMargin});
        rowY -= kMargin;
    } else if (hole.anchorMin.y == 0.5f) {
        // These masks are placed by their middles, so half their own height is added. For a hole
        // 80 high, reach is 1060 and the inner edge lies 60 from its middle.
        const float reach = height / 2 + kTall / 2 + kMargin;
        Put(*membrane_->m_rectUP, {0, y + reach}, {0, kTall});
        Put(*membrane_->m_rectDown, {0, y - reach}, {0, kTall});
    } else {
        // Here y counts down from the top and is negative: -100 gives a mask 80 high.
        Put(*membrane_->m_rectUP, {0, 0}, {0, -kMargin - y});
        Put(*membrane_->m_rectDown, {0, y - height - kMargin}, {0, 0});
        rowY += kMargin;
    }
    const float rowHeight = height + 2 * kMargin;
    // The row is as high as the gap between the upper and lower masks, so the four meet without a
    // seam or overlap.
    Put(*membrane_->m_rectLeft, {0, rowY}, {hole.position.x - kMargin, rowHeight});
    Put(*membrane_->m_rectRight, {hole.position.x + hole.size.x + kMargin, rowY}, {kWide, rowHeight});
}

}  // namespace dusk
