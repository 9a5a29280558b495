// Every part of the platform at once, in a scene that has none of the game in it.

#include <fmt/core.h>

#include <numeric>
#include <set>

#include "platform/animation/Animator.h"
#include "platform/host/WindowHost.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/HitAreas.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Model.h"
#include "platform/render/Scenery.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "support/GameTest.h"
#include "support/Listen.h"
#include "support/VirtualDisplay.h"

namespace dusk {
namespace {

constexpr const char* kScene = "Sample";
const Vec3 kStart(0.2f, 0, 8.5f);
const Vec3 kGoal(0, 0, 4);
const Bounds kWall{{0, 1.2f, 6.5f}, {1, 1.2f, 0.3f}};

// Shoots at the walker's head, which growls when it is hit.
struct Marksman : Component {
    // Aims at the centre of the head as it is now and records the layer of whatever the ray meets
    // first within 50 units. A miss is recorded as Default, so each shot adds exactly one entry.
    void Shoot() {
        const Vec3 eye = object().position();
        const auto hit = Physics::CastRay({eye, Normalized(head->bounds().center - eye)}, 50);
        hits.push_back(hit ? hit->collider->object().layer : Layer::Default);
        if (hit && hit->collider == head) voice->Play(SoundClip::Load("sounds/enemies/growl_1.ogg"));
    }

    // Static, so that the window test can still read the hits after RunInWindow has returned.
    static inline std::vector<Layer> hits;
    Ref<Collider> head;
    Ref<SoundSource> voice;
};

// Builds the picture, the colliders and the navigation mesh from the same two boxes, so that what
// is seen, what stops a shot and what the walker avoids agree. The floor's centre is at -0.5 with
// a half height of 0.5, which puts its top at y = 0.
void AddYard(Object& yard) {
    const Bounds floor{{0, -0.5f, 5}, {8, 0.5f, 8}};
    MeshPart look;
    TriangleMesh solid;
    for (const Bounds& box : {floor, kWall}) {
        // Bounds hold half sizes while the boxes are added by full size, hence the doubling: the
        // wall becomes 2 by 2.4 by 0.6.
        look.AddBox(box.center, 2.0f * box.extents, {0.3f, 0.3f, 0.3f, 1});
        solid.AddBox(box.center, 2.0f * box.extents);
        yard.Add<Collider>(Shape::Box(2.0f * box.extents, box.center));
    }
    yard.layer = Layer::Structure;
    yard.Add<Environment>();
    yard.Add<Scenery>().Add({.mesh = Mesh::Make({look})});
    yard.Add<NavSurface>(std::make_shared<NavMesh>(solid));
}

void AddWalker(Object& walker, Marksman& marksman) {
    const Model& model = Model::Load("models/enemies/Normal_man_ZombieAA_v01_Parts.glb");
    model.Instantiate(walker);
    const std::vector<AnimatorState> states{{.name = "Walk", .clip = model.FindClip("Walk0"), .loop = true}};
    walker.Add<Animator>(std::make_shared<AnimatorController>(states, std::vector<AnimatorTransition>{}));
    walker.Add<HitAreas>(kUp, 1.5f);
    walker.SetPosition(kStart);
    walker.Add<NavAgent>().SetDestination(kGoal);

    // Found by name, so the steps above that fill the walker with its parts have to come first.
    // Its layer is what Shoot records for a hit on the head.
    Object& head = walker.Descendant("HitHead");
    head.layer = Layer::EnemyHead;
    marksman.head = head.Add<Collider>(Shape::Sphere(0.15f));
    marksman.voice = walker.Add<SoundSource>();
}

void AddButton(Object& canvas, Marksman& marksman) {
    canvas.Add<Canvas>();
    Object& button = canvas.AddChild("Shoot");
    Widget& widget = button.Add<Widget>();
    widget.position = {0, 280};
    widget.size = {240, 80};
    button.Add<Picture>().color = Rgb(0x803010);
    button.Add<Label>().text = "발사";
    // The button keeps a pointer to the marksman, who therefore has to live as long as the button
    // does. Both hang under the same root.
    button.Add<Button>().onClick.Add({&marksman, &Marksman::Shoot});
}

void BuildSample(Object& root) {
    Object& eye = root.AddChild("Eye");
    eye.SetPosition({0, 1.5f, 0});
    eye.Add<Camera>();
    // Made before the walker and the button, since the one fills in its references and the other
    // calls it.
    auto& marksman = eye.Add<Marksman>();
    AddYard(root.AddChild("Yard"));
    AddWalker(root.AddChild("Walker"), marksman);
    AddButton(root.AddChild("Canvas"), marksman);
}

// Called in the argument list of the base constructor, so the scene is registered before GameTest
// receives its name.
const char* RegisteredSample() {
    Scenes::Register(kScene, BuildSample);
    return kScene;
}

// Needs the sample scene to be loaded. It holds a single NavAgent, so the first one found is the
// walker.
NavAgent& Walker() { return *Scenes::FindFirst<NavAgent>(); }

class SampleSceneTest : public GameTest {
protected:
    SampleSceneTest() : GameTest({.width = 640, .height = 360}, RegisteredSample()) {}

    // The green of the pixels in a box round the walker's legs.
    std::vector<int> Legs() {
        const ImagePtr frame = host.Screenshot();
        const std::vector<std::uint8_t> pixels = frame->Pixels();
        // The centre of the box is the point half a unit above the walker's feet, projected to the
        // screen. The box is 40 by 60 pixels, which makes 2400 values.
        const glm::ivec2 knees(Camera::Main()->ToScreen(Walker().object().position() + kUp * 0.5f));
        std::vector<int> green;
        for (int y = knees.y - 30; y < knees.y + 30; ++y) {
            for (int x = knees.x - 20; x < knees.x + 20; ++x) {
                // Screen y counts upwards and the rows of the picture downwards, hence the
                // subtraction. Each pixel takes four bytes, and the one at offset 1 is green.
                green.push_back(pixels.at(4 * ((frame->height() - y) * frame->width() + x) + 1));
            }
        }
        return green;
    }
};

TEST_F(SampleSceneTest, ThroughTheDriver) {
    Audio::OpenRecorder();
    Do("until scene Sample\ntap 발사");
    // The wall stops this first shot, so there must be no growl.
    EXPECT_LT(PeakOver(host, 0.2f), kSilence);

    ASSERT_TRUE(host.RunUntil([] {
        // How far the walker is outside the wall along each axis, negative within its span. At the
        // start that is -0.8 in x and 1.7 in z. Being clear along one axis is enough, so the
        // larger value counts.
        const Vec3 clearance = glm::abs(Walker().object().position() - kWall.center) - kWall.extents;
        EXPECT_GT(std::max(clearance.x, clearance.z), 0.2f);
        return Walker().hasArrived();
    }));
    // With the agent off the walker stays in place, so a difference between the two pictures comes
    // from the animation and not from walking.
    Walker().SetEnabled(false);
    const std::vector<int> before = Legs();
    Do("wait 0.4");
    const std::vector<int> after = Legs();
    EXPECT_GT(std::set(before.begin(), before.end()).size(), 30u) << "the model is lit and shaded";
    // Counts the positions whose green differs by more than 10 between the two pictures. Small
    // differences are ignored.
    const int changed = std::inner_product(before.begin(), before.end(), after.begin(), 0, std::plus(),
                                           [](int one, int other) { return int(std::abs(one - other) > 10); });
    EXPECT_GT(changed, 100) << "the skin follows the animation";

    Do("tap 발사");
    // The goal at z = 4 lies on the near side of the wall, so the second shot reaches the head.
    EXPECT_EQ(Marksman::hits, (std::vector{Layer::Structure, Layer::EnemyHead}));
    EXPECT_GT(PeakOver(host, 0.6f), 0.02f);
    const nlohmann::json elements = Do("ui")["elements"];
    for (const nlohmann::json& element : elements) EXPECT_EQ(element["clipped"], false) << "the font has Korean";
}

// Clicks the button with the real mouse once the walker is in the open, and quits.
struct Visitor : Component {
    explicit Visitor(const VirtualDisplay& screen) : display(screen) {}

    void Start() override { StartRoutine(Visit()); }

    // Both waits give up after 120 seconds of real time, which is not affected by the faster game
    // clock. The routine then carries on to its checks and to Quit, so a stuck walker or a lost
    // click fails the test instead of hanging it.
    Routine Visit() {
        constexpr float kPatience = 120;
        Time::scale = 4;
        while (!Walker().hasArrived() && Time::RealNow() < kPatience) co_await NextFrame();
        EXPECT_GT(display.ColourCount(), 3000u);
        EXPECT_EQ(std::system("xdotool mousemove 640 80 sleep 0.1 click 1"), 0);
        while (Marksman::hits.empty() && Time::RealNow() < kPatience) co_await NextFrame();
        EXPECT_TRUE(Scenes::FindFirst<Marksman>()->voice->isPlaying());
        Process::Quit();
    }

    const VirtualDisplay& display;
};

TEST(SampleSceneWindowTest, InARealWindow) {
    const Sandbox folder;
    const VirtualDisplay display(folder);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The argument list needs writable characters, so it points into these strings, which have to
    // outlive the call below.
    std::string words[] = {"duskhold", "--data-dir", folder.path()};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data()};
    const auto registerScene = [&] {
        // Adds the visitor to the usual scene. It keeps a reference to the display, which is
        // declared earlier in the test and so outlasts the run.
        Scenes::Register(kScene, [&](Object& root) {
            BuildSample(root);
            root.AddChild("Visitor").Add<Visitor>(display);
        });
    };
    EXPECT_EQ(RunInWindow(3, arguments, registerScene, kScene), 0);
    EXPECT_EQ(Marksman::hits, std::vector{Layer::EnemyHead});
}

}  // namespace
}  // namespace dusk
