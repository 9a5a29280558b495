/*
 * Builds a night yard for trying out picture settings: a flickering lamp, a camera that can be
 * moved, a crosshair and a panel of quality controls. The bloom component sits on the camera's
 * object, while the panel that adjusts it sits on the canvas, so BuildGraphicsScene makes the
 * camera first and hands the component over. The sliders then call straight into it.
 */
#include "content/screens/kit/Basics.h"
#include "content/testscenes/Builders.h"
#include "content/testscenes/Workbench.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/ui/Ui.h"
#include "play/aiming/AimPointer.h"
#include "play/debug/CaremaMove.h"
#include "play/debug/Lightflicker.h"
#include "shell/debug/FPSDisplay.h"
#include "shell/debug/MobileBloom1.h"
#include "shell/debug/UIQualityManager.h"

namespace dusk {
namespace {

using namespace ui;
using namespace workbench;

// Callers deal in shares and the slider in percent: a share of 0.25 shows as 25, and a move to 40
// passes on 0.4. The value is set before the listener is added, so setting up does not call
// onChange. The listener copies the callback, since the reference would not outlive this call.
void AddPercentSlider(Object& rows, const std::string& name, float share, const Callback<float>& onChange) {
    Slider& slider = AddSlider(AddField(rows, name), "Slider" + name, Fill(), 100);
    slider.SetValue(share * 100);
    slider.onChange.Add([onChange](float percent) { onChange(percent / 100); });
}

void AddQualityPanel(Object& canvas, MobileBloom1& bloom) {
    Object& body = AddCard(canvas, "Picture", At(kTopRight, {-12, -12}, {420, 356}));
    Object& rows = AddColumn(body, "Rows", Fill(), 8);
    auto& manager = canvas.Add<UIQualityManager>();
    // The card gives back its body, so the parent is taken in order to cover the whole card and
    // not just the rows.
    manager.m_panel = body.parent();
    manager.m_quality = AddDropdown(AddField(rows, "Quality"), "DropQuality", Fill(), Graphics::qualityNames);
    manager.m_postProcessing = AddDropdown(AddField(rows, "Post effects"), "DropPost", Fill(), {"None"});
    manager.m_hdr = AddToggle(AddField(rows, "HDR"), "ToggleHdr", At(kMidLeft, {}, {44, 44}));
    manager.m_lowPipeline = UIQualityManager::Pipeline{.renderScale = 1};
    AddPercentSlider(rows, "Bloom", bloom.BloomAmount, {&bloom, &MobileBloom1::Blum});
    AddPercentSlider(rows, "Blur", bloom.BlurAmount, {&bloom, &MobileBloom1::Blor});
}

// It follows a drag, and returns to the middle afterwards.
void AddCrosshair(Object& canvas) {
    Widget& crosshair = AddPicture(canvas, "Crosshair", Sized(64, 64), Sprite("ui/crosshair_ring")).widget();
    AimPointer::selecedAimPointer = crosshair;
    // The position is cleared in every frame before the pointers are read, which is what brings
    // the crosshair back after a release. Fingers that the interface owns are passed over, so
    // dragging a slider does not move it. With several free pointers the last one wins.
    EachFrame(crosshair.object(), [&crosshair] {
        crosshair.position = {};
        for (const Touch& pointer : Input::Pointers()) {
            if (!Ui::OwnsFinger(pointer.fingerId)) crosshair.SetScreenPosition(pointer.position);
        }
    });
}

void AddFlickeringLamp(Object& root) {
    Object& lamp = root.AddChild("FlickeringLamp");
    lamp.SetPosition({-3, 1.2f, 9});
    auto& light = lamp.Add<Light>();
    light.range = 7;
    light.halo = 1.6f;
    lamp.Add<Lightflicker>();
}

}  // namespace

void BuildGraphicsScene(Object& root) {
    AddYard(root, "night");
    AddFlickeringLamp(root);
    Object& eye = AddCamera(root, {0, 2, 0}, {0, 2, 10}).object();
    eye.Add<CaremaMove>();

    Object& canvas = AddCanvas(root, "Canvas");
    AddCrosshair(canvas);
    AddQualityPanel(canvas, eye.Add<MobileBloom1>());
    canvas.Add<FPSDisplay>().m_guiBackground = Image::FromPixels(1, 1, {0, 0, 0, 170});
    canvas.Add<FPSDisplay2>();
}

}  // namespace dusk
