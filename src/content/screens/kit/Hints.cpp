/*
 * Builds tutorial overlays that dim the screen around a hole, with a caption and an arrow. AddHint
 * makes a hidden canvas, adds a TutorialUI and a TutorialFocus to it, then builds the membrane,
 * caption and pointer. The target is kept as a function to be asked, so it need not exist when the
 * hint is built. Hole, caption and pointer are pinned to the bottom-left corner, which gives their
 * positions a common origin.
 */
#include "content/screens/kit/Hints.h"

#include "play/tutorial/TutorialFocus.h"

namespace dusk::ui {
namespace {

void AddMembrane(Object& veil, bool blocksTheRest) {
    auto& membrane = AddGroup(veil, "Membrane").Add<TutorialMembrane1>();
    const auto addMask = [&](std::string name, Vec2 anchorMax) -> Widget& {
        Widget& mask = AddShade(membrane, std::move(name), blocksTheRest ? 0.66f : 0.45f).widget();
        mask.blocksPointer = blocksTheRest;
        // Up is anchored to the whole membrane, Down to its bottom edge, Left and Right to one
        // corner, so the same size means something different on each.
        return SetBox(mask.object(), {.anchorMin = kBottomLeft, .anchorMax = anchorMax, .pivot = kBottomLeft});
    };
    membrane.m_rectUP = addMask("Up", kTopRight);
    membrane.m_rectDown = addMask("Down", kBottomRight);
    membrane.m_rectLeft = addMask("Left", kBottomLeft);
    membrane.m_rectRight = addMask("Right", kBottomLeft);

    Object& hole = AddGroup(membrane, "Cavity", At(kBottomLeft, {}, {}));
    AddSkin(hole, "Rim", Fill(-TutorialUI::kMargin - 1), kHoleSkin);
    membrane.m_rectCavity = hole.Require<Widget>();
    membrane.m_imgBlockTouch = AddShade(membrane, "BlockTouch", 0);
}

Widget& AddCaption(Object& veil, std::string key) {
    Object& caption = AddGroup(veil, "Caption", {kBottomLeft, kBottomLeft, kCentre, {}, {440, 112}});
    AddSkin(caption, "Shadow", Fill(), kShadowSkin);
    AddSkin(caption, "Face", Fill(), kCardSkin);
    AddSkin(caption, "Frame", Fill(), kFrameSkin, kEmber);
    AddText(caption, "Text", Fill().Inset(20, 10), std::move(key), kStrong.Sized(28));
    return caption.Require<Widget>();
}

}  // namespace

TutorialUI& AddHint(Parent parent, std::string name, std::string key, Parent target, HintOptions options) {
    const auto findTarget = [aim = Ref<Object>(target.object)] { return aim.get(); };
    return AddHint(parent, std::move(name), std::move(key), findTarget, std::move(options));
}

TutorialUI& AddHint(Parent parent, std::string name, std::string key, std::function<Object*()> findTarget,
                    HintOptions options) {
    Object& root = AddCanvas(parent, std::move(name), kHintOrder);
    root.SetActive(false);
    auto& overlay = root.Add<TutorialUI>();
    auto& focus = root.Add<TutorialFocus>();
    focus.overlay = overlay;
    focus.target = std::move(findTarget);
    focus.canBeDone = std::move(options.canBeDone);
    focus.veil = root.Add<WidgetGroup>();

    // Only canBeDone was moved out of the options, so blocksTheRest can still be read.
    AddMembrane(root, options.blocksTheRest);
    focus.caption = AddCaption(root, std::move(key));
    focus.pointer = AddGroup(root, "Pointer", At(kBottomLeft, {}, {})).Require<Widget>();
    // The sprite points up; a quarter turn points it back along the holder's x axis, at the hole.
    overlay.m_imgArrow =
        AddPicture(*focus.pointer, "Arrow", At(kCentre, {42, 0}, {72, 72}), Sprite("ui/offscreen_arrow"));
    // The arrow is 72 wide and centred 42 along x, so it runs from 6 to 78 and keeps 6 clear of
    // the holder's origin.
    overlay.m_imgArrow->object().SetLocalEuler({0, 0, 90});
    return overlay;
}

}  // namespace dusk::ui
