/*
 * Supplies the parts that test scenes share: the yard, cameras, a rifle without arms, and the
 * frame of a plain desk of controls. The desk's builders nest: AddDesk returns the room for cards,
 * AddCard the body below its title, and AddField the space for one control, so a caller adds only
 * to what it was handed.
 */
#include "content/testscenes/Workbench.h"

#include "content/screens/kit/Basics.h"
#include "platform/core/Paths.h"
#include "platform/render/Model.h"

namespace dusk::workbench {
namespace {

using namespace ui;

class FrameAction : public Component {
public:
    explicit FrameAction(std::function<void()> action) : action_(std::move(action)) {}
    void Frame() override { action_(); }

private:
    std::function<void()> action_;
};

}  // namespace

BuiltMap AddYard(Object& root, const std::string& time) {
    // Read on the first call and kept, so a later edit of the file shows only after a restart.
    static const MapLayout yard = ReadLayout(Paths::Asset("testscenes/Yard.json"));
    return BuildMap(root, yard, "Yard_" + time);
}

Camera& AddCamera(Object& parent, Vec3 position, Vec3 lookingAt) {
    Object& eye = parent.AddChild("Camera");
    // Both points are in the parent's space. They must differ, or there is no direction to look
    // along.
    eye.SetLocalPlace(position, LookingAlong(lookingAt - position), Vec3(1));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 45;
    return camera;
}

void BuildRifle(Object& rifle) {
    Model::Load("models/weapons/QK.glb").Instantiate(rifle);
    // Hides the arms in this instance only; a scene that instantiates the model directly still has
    // them.
    rifle.Descendant("Arms").SetActive(false);
}

Object& AddDesk(Object& root) {
    Object& canvas = AddCanvas(root, "Desk");
    AddPicture(canvas, "Wall", Fill(), Sprite("ui/grunge"), Picture::Fit::Tile);
    AddWash(canvas, "Glow", Span(kBottomLeft, {1, 0.6f}), "ui/gradient_down", Faded(kSteel, 0.16f));
    AddWash(canvas, "Vignette", Fill(), "ui/vignette", Faded(kInk, 0.7f));
    return AddGroup(canvas, "Room", Fill(24, 24, 24, kBarHeight + 20));
}

Object& AddCard(Parent parent, const std::string& title, const Box& box) {
    Object& panel = AddPanel(parent, title, box);
    AddLabel(panel, "Title", AlongTop(40, 14).Inset(22, 0), title, kHeading.Sized(28).Left().Tinted(kEmber));
    return AddGroup(panel, "Body", Fill(20, 60, 20, 20));
}

UI1::ButtonBasic1& AddAction(Parent parent, std::string name, std::string caption, Callback<> action, float width) {
    auto& button = AddButton(parent, std::move(name), Sized(width, 48), std::move(caption));
    button.OnClick(std::move(action));
    return button;
}

Object& AddField(Object& column, const std::string& caption) {
    Object& row = AddGroup(column, caption, Sized(380, 48));
    AddLabel(row, "Caption", AlongLeft(140), caption, kBody.Sized(21).Left());
    // Starts 6 past the caption's 140, which leaves 380 - 146 = 234 for the control.
    return AddGroup(row, "Control", Fill(146, 0, 0, 0));
}

// Every call adds a component of its own, so actions add up and do not replace each other.
// Whatever the action captures must outlive the object.
void EachFrame(Object& object, std::function<void()> action) { object.Add<FrameAction>(std::move(action)); }

}  // namespace dusk::workbench
