/*
 * Checks the message popup by real taps and key presses: what its buttons report, how it deals
 * with a parent popup and the back key, and that the static open flag falls when the popup goes.
 * Tests that need the answers pass Noting() as the callback and read results afterwards.
 */
#include "content/screens/kit/Dialogs.h"
#include "platform/input/BackHandler.h"
#include "support/UiTest.h"

namespace dusk {
namespace {

using UI1::PopupUI1;
using Type = PopupUI1::ButtonTypeEnum;
using Result = PopupUI1::ResultEnum;

class PopupTest : public UiTest {
protected:
    PopupTest() {
        Build([](Object& scene) { ui::AddPopups(scene); });
    }

    PopupUI1::OnResult Noting() {
        return [this](Result result) { results.push_back(result); };
    }

    std::vector<Result> results;
};

TEST_F(PopupTest, EachButtonReportsOnceAndThePopupGoes) {
    for (const char* button : {"BtnConfirm", "BtnCancel", "BtnCross"}) {
        const Ref<PopupUI1> popup = MessageManager::popup1();
        // Each round fetches a popup anew, since the tap leaves the Ref empty. The blanks around
        // the key do not hinder its lookup, and giving only a width leaves the height at 380.
        popup->ShowPopup(" label_exit1 ", Type::yes_no, Noting(), {.width = 600});
        EXPECT_TRUE(PopupUI1::isOpened);
        EXPECT_EQ(popup->m_textMessage->text1().text, "Exit?");
        EXPECT_EQ(popup->m_bound->size, Vec2(600, 380));

        Tap(popup->object().Descendant(button));
        EXPECT_FALSE(popup);
        EXPECT_FALSE(PopupUI1::isOpened);
    }
    // One entry for each round, so no button reports twice; the cross counts as a cancel.
    EXPECT_EQ(results, (std::vector{Result::confirm, Result::cencel, Result::cencel}));
}

TEST_F(PopupTest, ALoneButtonIsCentredAndAnUnknownTypeShowsNothing) {
    PopupUI1& popup = MessageManager::popup1();
    popup.ShowPopup("label_err1", Type(77));
    EXPECT_FALSE(popup.object().activeSelf() || PopupUI1::isOpened);

    // A blank second label leaves out the cancel button, and the other moves to the middle, 640 of
    // 1280.
    popup.ShowPopup("label_err1", "button_confirm", "  ", nullptr);
    EXPECT_FALSE(popup.m_btnCancel->object().activeSelf());
    EXPECT_FLOAT_EQ(MiddleOf(popup.m_btnConfirm->object()).x, 640);
}

TEST_F(PopupTest, BackCancelsThePopupAndReachesNothingBehindIt) {
    MessageManager::popup1().ShowPopup("label_err1", Type::confirm, Noting());
    int screenBacks = 0;
    // Added after the popup opened, so being the newest handler is not enough to get the key.
    Object::Create("Screen").Add<BackHandler>(BackHandler::Level::screen, [&] { ++screenBacks; });

    Press(Key::Escape);
    EXPECT_EQ(results, std::vector{Result::cencel});
    EXPECT_EQ(screenBacks, 0);
    Press(Key::Escape);
    EXPECT_EQ(screenBacks, 1);
}

TEST_F(PopupTest, AQuestionHidesItsParentAndBringsItBackOrClosesIt) {
    PopupUI1& pause = MessageManager::popup1();
    // Declared out here because answer refers to it after the callback that fills it has returned.
    Ref<PopupUI1> question;
    pause.ShowPopup("label_pause", "button_quit", "button_resume", [&](Result) {
        // Set within the callback, so that pause is only hidden by the press and can come back
        // after a cancel.
        pause.m_notClose = true;
        question = MessageManager::popup1();
        // The answer decides what becomes of the parent: cancel shows it again, confirm closes it
        // too.
        const auto answer = [&](Result result) { question->m_allClose = result == Result::confirm; };
        question->ShowPopup("label_exit1", Type::yes_no, answer, {.closeParent = &pause.object()});
    });

    Tap(pause.m_btnConfirm->object());
    EXPECT_FALSE(pause.object().activeSelf());
    Tap(question->m_btnCancel->object());
    EXPECT_TRUE(pause.object().activeSelf());

    Tap(pause.m_btnConfirm->object());
    Tap(question->m_btnConfirm->object());
    EXPECT_FALSE(question || pause.object().activeSelf() || PopupUI1::isOpened);
}

TEST_F(PopupTest, TheOpenFlagGoesWithTheScene) {
    // No button is pressed here, so the flag must fall by the change of scene alone.
    MessageManager::popup1().ShowPopup("label_err1", Type::confirm);
    Scenes::Register("Next", [](Object&) {});
    Scenes::Load("Next");
    host.Step();
    EXPECT_FALSE(PopupUI1::isOpened);
}

}  // namespace
}  // namespace dusk
