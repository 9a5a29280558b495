/*
 * Checks when routines run, which clock their waits follow and how they end. A routine belongs to
 * the component that starts it and writes to a trail of text, whose letters show how far it got
 * and in what order. The tests separate two kinds of waiting: on a running routine, where only its
 * end matters, and on a step of one's own, whose error comes back to the caller.
 */
#include "support/EngineTest.h"

namespace dusk {
namespace {

class RoutineTest : public EngineTest {
protected:
    static Component& NewOwner() { return Object::Create("owner").Add<Component>(); }

    // The texts are taken by value because the routine outlives the call that made it, and a
    // reference to a temporary would dangle after the first wait.
    Routine Note(std::string before, Wait wait, std::string after) {
        trail += before;
        co_await wait;
        trail += after;
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("oops");
    }

    std::string trail;
};

TEST_F(RoutineTest, RunsAtOnceAndOnlyGameTimeWaitsFollowTheTimeScale) {
    Component& owner = NewOwner();
    owner.StartRoutine(Note("a", Seconds(0.1f), "G"));
    owner.StartRoutine(Note("b", RealSeconds(0.1f), "R"));
    owner.StartRoutine(Note("c", NextFrame(), "F"));
    EXPECT_EQ(trail, "abc");

    Time::scale = 0;
    host.Run(1);
    // With game time stopped, a whole second brings the next frame and the real wait but never the
    // game wait.
    EXPECT_EQ(trail, "abcFR");

    Time::scale = 0.5f;
    // At half speed 0.1 seconds of game time take 0.2 real ones, so 0.19 is just too short and one
    // more step completes it.
    host.Run(0.19f);
    EXPECT_EQ(trail, "abcFR");
    host.Step();
    EXPECT_EQ(trail, "abcFRG");
}

Routine EndOwnLife(Ref<Component> owner, void (*end)(Object&), std::shared_ptr<std::string> trail) {
    co_await NextFrame();
    // Ending the owner does not cut the routine off here; it runs on to its next wait and goes no
    // further.
    end(owner->object());
    *trail += "still here";
    co_await NextFrame();
    *trail += ", but never here";
}

TEST_F(RoutineTest, EndsWithItsObjectEvenByItsOwnDoing) {
    const std::vector<void (*)(Object&)> endings = {
        [](Object& object) { object.SetActive(false); },
        [](Object& object) { object.Destroy(); },
        [](Object& object) { object.SetActive(false), object.SetActive(true); },
    };
    for (const auto end : endings) {
        Component& owner = NewOwner();
        const auto written = std::make_shared<std::string>();
        owner.StartRoutine(EndOwnLife(owner, end, written));
        host.Run(0.1f);
        EXPECT_EQ(*written, "still here");
        // The routine held a copy of this pointer, so a count of 1 proves that its frame was
        // destroyed, not just left asleep.
        EXPECT_EQ(written.use_count(), 1) << "its variables are freed";
    }
}

Routine Follow(RunningRoutine other, std::string* trail) {
    co_await other;
    *trail += "next";
}

TEST_F(RoutineTest, WaitingForAnotherGoesOnHoweverThatOneEnds) {
    Component& doomed = NewOwner();
    NewOwner().StartRoutine(Follow(doomed.StartRoutine(Note("", Seconds(5), "never")), &trail));
    host.Run(0.1f);
    EXPECT_EQ(trail, "");
    doomed.object().Destroy();
    host.Run(0.1f);
    EXPECT_EQ(trail, "next");

    // The failed routine's error is logged and not passed on, so the follower carries on as it
    // does after a normal end.
    NewOwner().StartRoutine(Follow(NewOwner().StartRoutine(Fail()), &trail));
    host.Run(0.1f);
    EXPECT_EQ(trail, "nextnext");
    sandbox.expectedErrors = 1;
}

Routine Catch(Routine step, std::string* trail) {
    try {
        co_await step;
    } catch (const std::exception& error) {
        *trail += error.what();
    }
}

TEST_F(RoutineTest, AStepsErrorReachesItsCaller) {
    // Here the step is awaited directly, not started on a component, so its exception arrives at
    // the co_await and can be caught.
    NewOwner().StartRoutine(Catch(Fail(), &trail));
    host.Run(0.1f);
    EXPECT_EQ(trail, "oops");
}

}  // namespace
}  // namespace dusk
