/*
 * Pins down the order in which components are called and what happens when they hide, destroy or
 * throw in the middle of it. Each Probe writes its object's name and the call into one shared
 * list, then may run an extra action, and TakeCalls hands the list over for comparison. Trees are
 * mostly made inside a builder, which lets a test set everything up before the first Wake. Further
 * tests cover templates, scene changes and the placing of objects under a parent.
 */
#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

// Taking also empties the list, so the next check sees only calls made since.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

// Records its lifecycle, and does something extra in one of the calls.
class Probe : public Component {
public:
    explicit Probe(int order = Order::kDefault) : Component(order) {}

    std::string actsIn;
    std::function<void(Probe&)> act;
    int definition = 0;

    void Wake() override { Note("Wake"); }
    void Enable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Frame() override { Note("Frame"); }
    void Disable() override { Note("Disable"); }
    void Destroy() override { Note("Destroy"); }
    // Brings the prototype's data to a new instance; the cast relies on the prototype being a
    // Probe as well. The action is not copied, so a template's builder has to set it for each
    // instance.
    void TakeOver(const Component& prototype) override { definition = static_cast<const Probe&>(prototype).definition; }

private:
    void Note(const std::string& call) {
        // The call is recorded before the action runs, so it is in the list even if the action
        // throws or destroys the object.
        calls.push_back(object().name + "." + call);
        if (call == actsIn) act(*this);
    }
};

// Setting the action after Add is in time only because callers do this inside a builder, where
// nothing has woken yet.
Probe& AddProbe(Object& parent, const std::string& name, std::string actsIn = "",
                std::function<void(Probe&)> act = {}) {
    Probe& probe = parent.AddChild(name).Add<Probe>();
    probe.actsIn = std::move(actsIn);
    probe.act = std::move(act);
    return probe;
}

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, ATreeWakesWholeInDeclaredOrderAndHiddenObjectsWait) {
    Object& tree = Build([](Object& root) {
        AddProbe(root, "plain");
        AddProbe(root, "manager").SetOrder(Order::Manager(0));
        AddProbe(root, "widget").SetOrder(Order::kWidget);
        AddProbe(root, "hidden").object().SetActive(false);
        EXPECT_THAT(calls, IsEmpty());
    });
    // The probes were added in the opposite order, so it is their Order that decides. Every Wake
    // comes before the first Enable, which lets a component rely on its neighbours being awake
    // once it is enabled.
    EXPECT_THAT(TakeCalls(), ElementsAre("widget.Wake", "manager.Wake", "plain.Wake", "widget.Enable", "manager.Enable",
                                         "plain.Enable"));
    host.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("widget.Start", "manager.Start", "plain.Start", "widget.Frame",
                                         "manager.Frame", "plain.Frame"));
    tree.Child("hidden").SetActive(true);
    // An object shown later wakes within SetActive itself, but its Start is left for a later step.
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden.Wake", "hidden.Enable"));
}

TEST_F(LifecycleTest, AnObjectMayHideOrDestroyItselfInAnyOfItsCalls) {
    // Disable is owed only to a component that was enabled, so hiding in Wake ends the list there.
    // No later call may follow, though the run lasts several frames.
    const std::vector<std::pair<std::string, std::vector<std::string>>> hidingCases = {
        {"Wake", {"a.Wake"}},
        {"Enable", {"a.Wake", "a.Enable", "a.Disable"}},
        {"Start", {"a.Wake", "a.Enable", "a.Start", "a.Disable"}},
        {"Frame", {"a.Wake", "a.Enable", "a.Start", "a.Frame", "a.Disable"}},
    };
    for (const auto& [call, expected] : hidingCases) {
        Build([&](Object& root) { AddProbe(root, "a", call, [](Probe& self) { self.object().SetActive(false); }); });
        host.Run(0.05f);
        EXPECT_EQ(TakeCalls(), expected) << "hidden in " << call;
    }
    for (const std::string call : {"Wake", "Enable", "Start", "Frame", "Disable", "Destroy"}) {
        const Ref<Object> tree = Build(
            [&](Object& root) { AddProbe(root, "a", call, [](Probe& self) { self.object().Root().Destroy(); }); });
        // Disable and Destroy do not come by themselves, so for these two the child is destroyed
        // first, and the action then destroys the whole tree from within that call.
        if (call.starts_with('D')) tree->Child("a").Destroy();
        host.Step();
        EXPECT_FALSE(tree) << "destroyed in " << call;
        // The list is the same in all six cases, because destruction waits for the end of the
        // frame: even an object destroyed in Wake still gets Enable, Start and Frame.
        EXPECT_THAT(TakeCalls(), ElementsAre("a.Wake", "a.Enable", "a.Start", "a.Frame", "a.Disable", "a.Destroy"));
    }
}

TEST_F(LifecycleTest, ReferencesAndCallbacksLapseAtTheEndOfTheFrameButSharedDataStays) {
    Object& tree = Build([](Object& root) { AddProbe(root, "a").definition = 7; });
    const Ref<Probe> probe = tree.GetInChildren<Probe>();
    const auto shared = Component::Share(probe.get());
    int raised = 0;
    Event<> event;
    event.Add({probe, [&] { ++raised; }});

    tree.Destroy();
    // The tree is condemned but the frame has not ended, so this call still counts. The one after
    // the step does not, which leaves raised at 1.
    event();
    EXPECT_TRUE(probe);
    host.Step();
    event();

    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->SetEnabled(false), std::logic_error);
    EXPECT_EQ(shared->definition, 7);
}

TEST_F(LifecycleTest, AnErrorEndsOneCallAndIsLoggedWithThePath) {
    Build([](Object& root) {
        AddProbe(root, "bad", "Start", [](Probe&) { throw std::runtime_error("oops"); });
        AddProbe(root, "good");
    });
    TakeCalls();
    testing::internal::CaptureStderr();
    host.Step();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error in Test/bad: oops\n");
    // The failed Start is not repeated, and it costs neither the probe its Frame nor its neighbour
    // any call.
    EXPECT_THAT(TakeCalls(), ElementsAre("bad.Start", "good.Start", "bad.Frame", "good.Frame"));
    sandbox.expectedErrors = 1;
}

TEST_F(LifecycleTest, AnInstanceIsPlacedAndHasThePrototypesDefinitionBeforeItWakes) {
    const TemplatePtr gun = Templates::Register("Things/Gun", [](Object& root) {
        Probe& probe = root.Add<Probe>();
        probe.actsIn = "Wake";
        probe.act = [](Probe& self) {
            EXPECT_EQ(self.definition, 5);
            EXPECT_EQ(self.object().position(), Vec3(1, 2, 3));
        };
    });
    // Set on the prototype after the builder ran, so an instance can only get the 5 through
    // TakeOver, and it must have it before Wake checks for it.
    gun->prototype().Require<Probe>().definition = 5;
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Templates::Load("Things/Gun")->Instantiate({1, 2, 3}, {});
    EXPECT_THAT(TakeCalls(), ElementsAre("Gun.Wake", "Gun.Enable"));
}

TEST_F(LifecycleTest, LoadingAloneReplacesEverySceneButTheKeptObjects) {
    Scenes::Register("first", [](Object& root) {
        AddProbe(root, "kept", "Wake", [](Probe& self) { Scenes::KeepAcrossScenes(self.object()); });
    });
    Scenes::Register("added", [](Object& root) { root.AddChild("extra"); });
    Scenes::Register("second", [](Object&) {});

    Scenes::Load("first");
    const auto load = Scenes::LoadAsync("added", LoadMode::additive);
    host.Step();
    // The added scene is not ready after one step but is after the second, and the current name
    // stays that of the scene loaded alone.
    EXPECT_FALSE(load->isDone);
    host.Step();
    EXPECT_TRUE(load->isDone && Scenes::Find("extra"));
    EXPECT_EQ(Scenes::CurrentName(), "first");

    Scenes::Load("second");
    host.Step();
    EXPECT_EQ(Scenes::CurrentName(), "second");
    EXPECT_FALSE(Scenes::Find("extra"));
    EXPECT_TRUE(Scenes::Find("kept"));
    // An unknown name fails in the call itself, not in a later step.
    EXPECT_THROW(Scenes::Load("nowhere"), std::invalid_argument);
}

TEST_F(LifecycleTest, ASceneThatLeavesWhileItWakesRunsNothingMore) {
    Scenes::Register("elsewhere", [](Object&) {});
    Scenes::Register("early", [](Object& root) {
        AddProbe(root, "manager", "Wake", [](Probe&) { Scenes::Load("elsewhere"); });
        AddProbe(root, "rest");
    });
    Scenes::Load("early");
    host.Run(0.1f);
    // The manager woke but was never enabled, so it gets Destroy without Disable. The other probe
    // never woke and hears nothing at all.
    EXPECT_THAT(TakeCalls(), ElementsAre("manager.Wake", "manager.Destroy"));
    EXPECT_EQ(Scenes::CurrentName(), "elsewhere");
}

TEST_F(LifecycleTest, PlacesFollowTheHierarchyInALeftHandedSpace) {
    Object& parent = Object::Create("parent");
    Object& child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.position(), Vec3(0, 0, 1));

    parent.SetLocalPlace({10, 0, 0}, FromEuler({0, 90, 0}), Vec3(2));
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by 10, which
    // gives 12.
    EXPECT_LT(glm::distance(child.position(), Vec3(12, 0, 0)), 1e-4f) << "positive yaw turns right";

    // Leaving the parent keeps the place in the world, so the local values take on the parent's
    // move, turn and scale.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(12, 0, 0)), 1e-4f);
    EXPECT_NEAR(child.localEuler().y, 90, 1e-3f);
    EXPECT_NEAR(child.localScale().x, 2, 1e-4f);
}

}  // namespace
}  // namespace dusk
