/*
 * Builds a small canvas with two buttons and a hint for each, and checks which taps get through
 * while a hint is up. Each button adds its name to heard, so one string records both the taps that
 * arrived and their order. The hint blocks everything but its target once its hole has closed, and
 * stands aside whenever the target cannot be used.
 */
#include "content/screens/kit/Controls.h"
#include "content/screens/kit/Dialogs.h"
#include "content/screens/kit/Hints.h"
#include "shell/TutorialManager.h"
#include "support/UiTest.h"

namespace dusk {
namespace {

using namespace ui;

class TutorialUITest : public UiTest {
protected:
    TutorialUITest() : UiTest({.width = 800, .height = 600}) {
        BuildCanvas([this](Object& root) {
            buy = AddButton(root, "Buy", At(kTopRight, {-20, -20}, {200, 70}), "button_buy");
            other = AddButton(root, "Other", At(kTopRight, {-230, -20}, {200, 70}), "button_shop");
            buy->OnClick([this] { heard += "buy "; });
            other->OnClick([this] { heard += "other "; });
            // The condition reads canAfford when it is asked, so a test can change the answer
            // while the hint is showing.
            hint = AddHint(root, "Hint", "buy_this_gun", *buy, {.canBeDone = [this] { return canAfford; }});
            next = AddHint(root, "Next", "enter_shop", *other);
        });
    }

    void Show() {
        hint->Init(true);
        // Long enough for the hole to close. Until then even the target takes no touch.
        host.Run(0.6f);
    }

    Ref<UI1::ButtonBasic1> buy, other;
    Ref<TutorialUI> hint, next;
    bool canAfford = true;
    std::string heard;
};

TEST_F(TutorialUITest, OnlyTheTargetTakesTouchesOnceTheHoleHasClosedEvenInAPause) {
    // The hint must close its hole in real time, since the play's clock stands still in a pause.
    Time::scale = 0;
    hint->Init(true);
    Tap(buy->object());
    EXPECT_EQ(heard, "");

    host.Run(0.6f);
    Tap(other->object());
    Tap(buy->object());
    EXPECT_EQ(heard, "buy ");

    // Showing one hint puts away the one before it, so two never block each other.
    next->Init(true);
    EXPECT_FALSE(hint->object().activeSelf());
    TutorialManager::ClearUIs();
    EXPECT_FALSE(next->object().activeSelf());
}

TEST_F(TutorialUITest, ShowingItAgainDoesNotMoveTheArrow) {
    const Widget& arrow = hint->m_imgArrow->widget();
    // Taken before the first showing. An arrow that started from wherever it last stopped would
    // drift out of the range of 25 over the five rounds.
    const float rest = arrow.position.x;
    for (int showing = 0; showing < 5; ++showing) {
        Show();
        EXPECT_GE(arrow.position.x, rest);
        EXPECT_LE(arrow.position.x, rest + 25);
    }
}

TEST_F(TutorialUITest, ItNeverHoldsThePlayerAtWhatCannotBeDone) {
    Show();
    canAfford = false;
    Tap(other->object());
    EXPECT_EQ(heard, "other ");

    canAfford = true;
    Show();
    // A disabled target blocks the player just as a lack of money does, so the other button gets
    // its touch.
    buy->set_isEnabled(false);
    Tap(other->object());
    EXPECT_EQ(heard, "other other ");

    buy->set_isEnabled(true);
    Show();
    const Dialog dialog = AddDialog(buy->object().Root(), "Dialog", {400, 300}, "label_pause");
    dialog.cross.OnClick([&] { dialog.root.SetActive(false); });
    Tap(dialog.cross.object());
    // With the dialog closed the hint blocks again: this tap is lost, and the one on its target is
    // heard.
    Tap(other->object());
    Tap(buy->object());
    EXPECT_EQ(heard, "other other buy ") << "it stood aside for the dialog, and came back";
}

}  // namespace
}  // namespace dusk
