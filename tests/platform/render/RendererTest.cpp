/*
 * Draws small scenes at 320 by 180 and judges them by the colour of single pixels or the number of
 * triangles drawn. A test names a point in the world, the camera projects it, and the screenshot
 * is read there, so projection and picture have to agree before any other check can pass. The
 * fixture supplies a dim scene with a floor, and each test adds boxes, lights or effects to it.
 * Checks often come in pairs, one point bright and a neighbour dark, so that a picture of one
 * colour cannot pass.
 */
#include <GLES3/gl3.h>

#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/MeshView.h"
#include "platform/render/Model.h"
#include "platform/render/Scenery.h"
#include "platform/render/SpriteView.h"
#include "support/EngineTest.h"

namespace dusk {
namespace {

// Boxes of this colour are expected to be bright with no lamp near them, although sky and ground
// light are only 0.01. That makes them markers which IsBright can find through the red channel.
const Vec4 kGlowingRed{1, 0, 0, 0};

MeshPtr Box(Vec3 center, Vec3 size, Vec4 color = Vec4{1}) {
    MeshPart part;
    part.AddBox(center, size, color);
    return Mesh::Make({part});
}

// A dark, clear night over a white floor, drawn by the real renderer.
class RendererTest : public EngineTest {
protected:
    RendererTest() : EngineTest({.width = 320, .height = 180}) {
        air = {.skyLight = Vec3{0.01f}, .groundLight = Vec3{0.01f}, .fogDistance = 1e5f};
        camera.fieldOfView = 40;
        camera.object().SetPosition(scenery.viewpoint);
        // The box is 1 high around y = -0.5, so the floor's surface lies at y = 0, where the tests
        // probe it.
        scenery.Add({.mesh = Box({0, -0.5f, 0}, {200, 1, 200})});
    }

    Vec3 ColorAt(Vec3 worldPoint) {
        const glm::ivec2 pixel{camera.ToScreen(worldPoint)};
        const auto pixels = host.Screenshot()->Pixels();
        // Screen y counts up from the bottom while the picture's rows run from the top, four bytes
        // to a pixel. Pixel (160, 90) is in row 180 - 1 - 90 = 89 and starts at byte (89 * 320 +
        // 160) * 4 = 114560.
        const size_t at = (size_t(Screen::height - 1 - pixel.y) * Screen::width + pixel.x) * 4;
        return Vec3(pixels.at(at), pixels.at(at + 1), pixels.at(at + 2)) / 255.f;
    }
    bool IsBright(Vec3 worldPoint) { return ColorAt(worldPoint).r > 0.5f; }
    int Triangles() {
        host.Draw();
        return Graphics::statistics.triangles;
    }

    // These members are initialised in the order written, before the constructor's body uses them.
    // The root must stay first because the others are made from it.
    Object& root = Object::Create("Root");
    Atmosphere& air = root.Add<Environment>().atmosphere;
    Scenery& scenery = root.Add<Scenery>();
    Camera& camera = root.AddChild("Camera").Add<Camera>();
};

TEST_F(RendererTest, RaysProjectionAndPictureAgreeAtEveryQualityAndScale) {
    camera.object().SetLocalEuler({-5, 70, 0});
    const Vec3 target = camera.RayThrough({250, 140}).At(12);
    EXPECT_LT(glm::distance(Vec2{camera.ToScreen(target)}, Vec2{250, 140}), 0.01f);
    EXPECT_LT(camera.ToScreen(-target).z, 0);

    root.Add<MeshView>().mesh = Box(target, Vec3{0.5f}, kGlowingRed);
    for (const auto& [quality, scale] : {std::pair{1, 1.f}, {0, 1.f}, {0, 0.5f}}) {
        Graphics::qualityLevel = quality;
        Graphics::renderScale = scale;
        EXPECT_TRUE(IsBright(target));
        // The box reaches 0.25 up from its centre, so a point 0.6 up is clear of it. A picture
        // shifted or scaled wrongly would fail one of the two checks.
        EXPECT_FALSE(IsBright(target + kUp * 0.6f));
    }
}

TEST_F(RendererTest, SceneryCastsTheSunsShadow) {
    air.sunLight = Vec3{1.5f};
    air.sunYaw = 90;
    EXPECT_TRUE(IsBright({-3, 0, 10}));

    // The slab hangs 3 above the floor at x = 0, yet the floor darkens at x = -3 and stays lit
    // right below, so the shadow must follow the slant of the sun.
    scenery.Add({.mesh = Box({0, 3, 10}, {2, 0.2f, 4})});
    EXPECT_FALSE(IsBright({-3, 0, 10}));
    EXPECT_TRUE(IsBright({0, 0, 10}));
}

TEST_F(RendererTest, LampsMakePoolsAndAFlashLeavesNoTrace) {
    const auto addLight = [&](Light::Kind kind, Vec3 position) -> Light& {
        Light& light = root.AddChild("Light").Add<Light>();
        light.object().SetPosition(position);
        light.kind = kind;
        light.range = 3;
        return light;
    };
    addLight(Light::Kind::Lamp, {-3, 3, 10});
    Light& flash = addLight(Light::Kind::Flash, {3, 1, 10});
    EXPECT_TRUE(IsBright({3, 0, 10}));
    // The middle is out of reach of both lights: about 4.2 from the lamp and 3.2 from the flash,
    // with a range of 3.
    EXPECT_FALSE(IsBright({0, 0, 10}));

    flash.SetEnabled(false);
    EXPECT_FALSE(IsBright({3, 0, 10}));
    EXPECT_TRUE(IsBright({-3, 0, 10}));
}

TEST_F(RendererTest, SceneryIsCulledButWholeFromAnyHeadingAndPlace) {
    const auto placeAt = [](int degrees) { return FromEuler({0, degrees, 0}) * Vec3{0, 1.5f, 20}; };
    for (int degrees = 0; degrees < 360; degrees += 10) {
        // Every second box is mirrored in x, which reverses the winding of its triangles. If the
        // renderer did not allow for that, it would drop the front faces and keep the back ones.
        const Vec3 mirror{degrees % 20 ? -1 : 1, 1, 1};
        scenery.Add({.mesh = Box({}, Vec3{1}, kGlowingRed), .placement = Compose(placeAt(degrees), Quat{}, mirror)});
    }
    for (int degrees : {0, 90, 180, 210}) {
        camera.object().SetLocalEuler({0, degrees, 0});
        // At this shape of picture a field of view of 40 degrees reaches about 33 to each side, so
        // boxes 30 away sit just inside the edge, where careless culling shows first. Headings 0
        // and 180 meet mirrored boxes there, 90 and 210 plain ones.
        EXPECT_TRUE(IsBright(placeAt(degrees - 30)) && IsBright(placeAt(degrees + 30))) << degrees;
        // The ring has 36 boxes of 12 triangles, 432 in all, and at most a quarter may be drawn,
        // floor included.
        EXPECT_LT(Triangles(), 36 * 12 / 4);
    }

    camera.object().SetLocalPlace({0, 1.5f, 25}, LookingAlong(-kForward), Vec3{1});
    EXPECT_TRUE(IsBright(placeAt(0)));
}

TEST_F(RendererTest, ASkinnedMeshFollowsItsJointsAndTurnsToItsFarVersion) {
    MeshPart near;
    near.AddBox({}, Vec3{1}, kGlowingRed);
    near.influences.assign(near.vertices.size(), {.joints = {0, 1}, .weights = {0.5f, 0.5f, 0, 0}});
    // The far version is the face turned to the camera alone.
    MeshPart far;
    far.AddQuad({Vec3{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}},
                kGlowingRed);
    far.influences.assign(far.vertices.size(), near.influences[0]);
    // Counted before the body exists, so that subtracting it later leaves the body's triangles
    // alone.
    const int without = Triangles();

    Object& body = root.AddChild("Body");
    auto& view = body.Add<MeshView>();
    view.mesh = Mesh::Make({near});
    view.farMesh = Mesh::Make({far});
    view.skin = std::make_shared<Skin>(Skin{.inverseBinds = {Mat4{1}, Mat4{1}}});
    view.joints = {body.AddChild("Hips"), body.AddChild("Head")};
    body.SetPosition({0, 1.5f, 8});
    // With half its weight on each joint, the box moves by the average of 0 and 4, which puts it
    // at x = 2 and leaves x = 0 empty.
    view.joints[1]->SetLocalPosition({4, 0, 0});
    EXPECT_TRUE(IsBright({2, 1.5f, 8}));
    EXPECT_FALSE(IsBright({0, 1.5f, 8}));

    // Of the near box, only the front and the side towards the camera face it.
    for (const auto& [depth, triangles] : {std::pair{8, 4}, {40, 2}, {-8, 0}}) {
        body.SetPosition({0, 1.5f, depth});
        // At depth 8 two faces give 4 triangles, at 40 the far quad gives 2, and at -8 the body is
        // behind the camera.
        EXPECT_EQ(Triangles() - without, triangles) << depth;
    }
}

TEST_F(RendererTest, TheFirstPersonGunShowsThroughAWallAndItsTracerLeavesTheMuzzle) {
    const Vec3 muzzle{0.6f, 1.3f, 1};
    Object& gun = root.AddChild("Gun");
    gun.Add<FirstPerson>();
    gun.Add<MeshView>().mesh = Box(muzzle, Vec3{0.05f}, kGlowingRed);
    Object& wall = root.AddChild("Wall");
    wall.Add<MeshView>().mesh = Box({0, 1.5f, 0.5f}, {4, 4, 0.1f});
    // The gun is drawn with its own field of view, so it appears where the scene's camera, with
    // half its 40 degrees, would show a point nearer to or further from the axis by this ratio.
    // Only the offsets from the axis are scaled: 0.6 sideways and -0.2 from the eye height of 1.5.
    const float narrowing = std::tan(glm::radians(20.f)) / std::tan(glm::radians(FirstPerson::kFieldOfView / 2));
    const Vec3 shownAt{0.6f * narrowing, 1.5f - 0.2f * narrowing, 1};
    EXPECT_TRUE(IsBright(shownAt));

    wall.SetActive(false);
    gun.Require<MeshView>().SetEnabled(false);
    const Vec3 target{0, 4, 20};
    gun.Add<LineView>().points = {muzzle, target};
    // Wall and gun mesh are off, so only the tracer can be bright here. It has to start at the
    // muzzle as seen on screen, not at the muzzle's place in the world.
    EXPECT_TRUE(IsBright(glm::mix(shownAt, target, 0.002f)));
    EXPECT_FALSE(IsBright(glm::mix(muzzle, target, 0.002f)));
}

TEST_F(RendererTest, AnImageEffectOnTheCameraChangesThePicture) {
    struct Glare : ImageEffect {
        ImagePasses::Picture Process(ImagePasses& passes, ImagePasses::Picture frame) override {
            return passes.Sum(frame, passes.Blurred(passes.BrightParts(frame, 0.2f, 2), 12, 4), 4);
        }
    };
    root.Add<MeshView>().mesh = Box({0, 2, 10}, Vec3{1}, kGlowingRed);
    // The box ends at x = 0.5, so this point can only brighten by light that the effect spreads.
    const Vec3 beside{0.8f, 2.3f, 10};
    EXPECT_FALSE(IsBright(beside));
    camera.object().Add<Glare>();
    EXPECT_TRUE(IsBright(beside));
}

// A scene's surfaces and pictures leave with it, textures and all; what is still held stays.
TEST_F(RendererTest, AnImageThatNothingHoldsIsLetGo) {
    host.Draw();
    const std::weak_ptr<const Image> surface = Image::Load("images/ui/bar_fill.png");
    const std::weak_ptr<const Image> icon = Image::Load("images/ui/bar_track.png");
    // Nothing in the test holds this image, so lock succeeds only because the loader keeps it
    // until ForgetUnused. Asking for the texture creates one whose deletion can be checked.
    const GLuint texture = icon.lock()->Texture();
    const ImagePtr held = Image::Load("images/icons/aim_point.png");
    held->Texture();
    Image::ForgetUnused();
    EXPECT_TRUE(surface.expired());
    EXPECT_TRUE(icon.expired());
    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_EQ(Image::Load("images/icons/aim_point.png"), held);
    EXPECT_TRUE(glIsTexture(held->Texture()));
}

}  // namespace
}  // namespace dusk
