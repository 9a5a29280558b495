/*
 * Fills the scene with looping menu music and one canvas, whose parts are added from back to
 * front: the picture, a dark wash, then the logo, the texts and the single button. The component
 * that holds the button sits on the canvas itself.
 */
#include "content/screens/menus/CompleteScreen.h"

#include "content/screens/kit/Controls.h"
#include "menus/CompleteGame1.h"
#include "platform/audio/Sound.h"

namespace dusk {
namespace {

using namespace ui;

// It needs no game time, which stands still in this scene.
class Music : public SoundSource {
public:
    void Start() override {
        group = MixerGroup::music;
        loop = true;
        Play(SoundClip::Load("sounds/music/menu.ogg"));
    }
};

}  // namespace

void AddCompleteScreen(Object& scene) {
    scene.AddChild("Music").Add<Music>();
    Object& canvas = AddCanvas(scene, "Canvas");
    AddPicture(canvas, "KeyArt", Fill(), Sprite("art/complete"), Picture::Fit::Cover);
    AddWash(canvas, "Dusk", AlongBottom(460), "ui/gradient_down", Faded(kInk, 0.92f));
    AddPicture(canvas, "Logo", At(kTop, {0, -24}, {384, 150}), Sprite("ui/logo"));
    AddText(canvas, "TxtTitle", At(kBottom, {0, 222}, {1100, 100}), "complete_title",
            kTitle.Sized(84).Tinted(kGold).Outlined(2));
    AddText(canvas, "TxtMessage", At(kBottom, {0, 134}, {1100, 84}), "complete_message", kBody.Sized(27).Outlined(1));
    // The right side of an assignment runs first, so the button is already in the canvas when the
    // component is added.
    canvas.Add<CompleteGame1>().btnNext =
        AddButton(canvas, "BtnNext", At(kBottom, {0, 36}, {300, 80}), "button_continue", {.tone = Tone::Ember})
            .m_button;
}

}  // namespace dusk
