/*
 * Feeds raw key and finger events in and checks when game code gets to see them. InputFeed takes
 * the events between frames, and the next host.Step or host.Run delivers them, through Input or a
 * BackHandler. Press goes down and up with no frame between, so it would be lost if only the
 * current key state were looked at.
 */
#include "platform/input/Input.h"

#include "platform/input/BackHandler.h"
#include "support/EngineTest.h"

namespace dusk {
namespace {

using InputTest = EngineTest;

void Press(Key key) {
    InputFeed::SetKey(key, true);
    InputFeed::SetKey(key, false);
}

struct KeyCounter : Component {
    int inFrames = 0, inSteps = 0;

    void Frame() override { inFrames += Input::KeyPressed(Key::B); }
    void PhysicsStep() override { inSteps += Input::KeyPressed(Key::B); }
};

TEST_F(InputTest, EveryPressIsSeenOnceByAFrameAndOnceByAPhysicsStep) {
    const auto& counter = Object::Create("keys").Add<KeyCounter>();
    for (int press = 0; press < 10; ++press) {
        Press(Key::B);
        host.Run(0.055f);  // an odd number of frames, so that presses fall both on steps and between them
    }
    EXPECT_EQ(counter.inFrames, 10);
    EXPECT_EQ(counter.inSteps, 10);

    // No physics step runs at scale 0, so the press has to lapse with its frames instead of
    // waiting for the next step.
    Time::scale = 0;
    Press(Key::B);
    host.Run(0.1f);
    Time::scale = 1;
    host.Run(0.1f);
    EXPECT_EQ(counter.inSteps, 10) << "a press in a pause does not act after it";
}

TEST_F(InputTest, AQuickTapBeginsAndEndsInSeparateFramesAndLostFocusEndsEveryTouch) {
    const auto nextPhase = [&] {
        host.Step();
        return Input::Touches().at(0).phase;
    };
    InputFeed::Finger(3, {10, 10}, true);
    InputFeed::Finger(3, {10, 10}, false);
    InputFeed::Finger(3, {20, 20}, true);
    EXPECT_EQ(nextPhase(), TouchPhase::began);
    EXPECT_EQ(nextPhase(), TouchPhase::ended);
    EXPECT_EQ(nextPhase(), TouchPhase::began);

    // Two moves in one frame become one, measured from the last seen place: (20, 20) to (30, 22)
    // is (10, 2).
    InputFeed::Finger(3, {25, 20}, true);
    InputFeed::Finger(3, {30, 22}, true);
    EXPECT_EQ(nextPhase(), TouchPhase::moved);
    EXPECT_EQ(Input::Touches().at(0).delta, Vec2(10, 2));

    InputFeed::ReleaseAll();
    EXPECT_EQ(nextPhase(), TouchPhase::cancelled);
    host.Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, OneBackPressGoesToTheTopmostHandlerOnly) {
    std::string closed;
    const auto show = [&](const std::string& name, BackHandler::Level level) {
        Object& object = Object::Create(name);
        object.Add<BackHandler>(level, [&closed, &object] {
            closed += object.name;
            object.SetActive(false);
        });
    };
    show("b", BackHandler::Level::popup);
    show("c", BackHandler::Level::screen);
    show("a", BackHandler::Level::popup);

    // Popups go before the screen, though it was shown after b, and the newer popup goes first.
    // The fourth press finds no handler left.
    for (const char* expected : {"a", "ab", "abc", "abc"}) {
        Press(Key::Escape);
        host.Run(0.1f);
        EXPECT_EQ(closed, expected);
    }
}

}  // namespace
}  // namespace dusk
