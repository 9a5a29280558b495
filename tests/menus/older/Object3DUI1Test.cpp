#include "menus/older/Object3DUI1.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "support/PlayTest.h"

namespace dusk {

using Object3DUI1Test = PlayTest;

// The window is drawn twice its laid-out size, in the top left corner, while the play camera sees its position in the
// world straight ahead: where the close-up goes follows the camera, and how large it is follows the laid-out size.
TEST_F(Object3DUI1Test, TheCloseUpGoesWhereThePlayCameraSeesItsWindowAndIsSizedByTheRootCanvas) {
    Start(kEliminationDay);
    const Object& eye = GamePlayManager::m_mainCamera1->object();

    Object& canvas = Object::Create("Canvas");
    Widget& fill = canvas.Add<Widget>();
    fill.anchorMin = anchor::kBottomLeft;
    fill.anchorMax = anchor::kTopRight;
    canvas.Add<Canvas>();
    const Vec2 root = fill.LaidOutSize();

    Object& window = canvas.AddChild("Window");
    Widget& box = window.Add<Widget>();
    box.anchorMin = box.anchorMax = box.pivot = anchor::kTopLeft;
    box.size = {320, 180};
    window.SetLocalScale(Vec3(2));
    window.SetPosition(eye.position() + eye.forward() * 10.0f);
    Object& closeUp = window.AddChild("CloseUp");
    Camera& camera = closeUp.Add<Camera>();
    closeUp.Add<Object3DUI1>();
    host.Step();
    host.Step();

    ASSERT_TRUE(camera.inset);
    const Rect inset = *camera.inset;
    const float w = 320 / root.x, h = 180 / root.y;
    EXPECT_NEAR(inset.x, 0.5f, 1e-4f);
    EXPECT_NEAR(inset.y, 2 * 0.5f - h, 1e-4f);
    EXPECT_NEAR(inset.width, w, 1e-4f);
    EXPECT_NEAR(inset.height, h, 1e-4f);
}

}  // namespace dusk
