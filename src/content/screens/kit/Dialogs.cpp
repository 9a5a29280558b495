/*
 * Builds windows from shared pieces: a shade, a shadowed panel, a title bar and a corner cross.
 * AddDialog makes one at once and returns references to its parts for the caller to fill.
 * AddPopups instead gives a MessageManager a template that runs BuildPopup, which hands its parts
 * to a PopupUI1 with their texts still empty. Children added later lie over earlier ones, so the
 * order of the calls is also the order of the layers.
 */
#include "content/screens/kit/Dialogs.h"

#include "content/screens/kit/Controls.h"

namespace dusk::ui {
namespace {

Object& AddWindow(Object& root, Vec2 size) {
    AddShade(root);
    Object& panel = AddGroup(root, "Panel", Sized(size.x, size.y));
    AddSkin(panel, "Shadow", Fill(), kShadowSkin);
    AddPanel(panel, "Face", Fill());
    return panel;
}

SetLanguage1& AddHeader(Object& panel, std::string titleKey) {
    // The bar is 72 - 10 = 62 high and starts 10 down, so it ends at 72, where a dialog's body
    // begins. The title stops 10 + 64 = 74 from the panel's right edge, clear of the cross, which
    // takes 14 to 66.
    constexpr float kRim = 10;
    const Picture& header = AddSkin(panel, "Header", AlongTop(kDialogHeader - kRim, kRim).Inset(kRim, 0), kHeaderSkin);
    AddWash(header, "Glow", Fill(0, 14, 0, 3), "ui/gradient_down", Faded(kEmber, 0.14f));
    return AddText(header, "TxtTitle", Fill(64, 4, 64, 6), std::move(titleKey), kTitle.Sized(42));
}

UI1::ButtonBasic1& AddCross(Object& panel) {
    return AddButton(panel, "BtnCross", At(kTopRight, {-14, -13}, {52, 52}), "", {.icon = "close"});
}

void BuildPopup(Object& root) {
    const Vec2 buttonSize{204, 68};
    SetBox(root, Fill());
    root.SetActive(false);
    Object& panel = AddWindow(root, {620, 380});

    auto& popup = root.Add<UI1::PopupUI1>();
    popup.m_bound = panel.Require<Widget>();
    // The title bar covers this emblem when there is one.
    AddWash(panel, "Rule", AlongTop(2, 44).Inset(70, 0), "ui/gradient_band", Faded(kEmber, 0.9f));
    AddIcon(AddWash(panel, "Emblem", At(kTop, {0, -20}, {50, 50}), "ui/disc", Rgb(0x17191E)), "Icon", Fill(7), "skull",
            kEmber);
    popup.m_textheader = AddHeader(panel, "");
    // Found by the name AddHeader gives it, so the header must be built first.
    popup.m_header = panel.Child("Header");
    popup.m_textMessage = AddText(panel, "TxtMessage", Fill(36, kDialogHeader + 8, 36, 112), "", kStrong);
    popup.m_textMessage->text1().style.shrinkTo = 0.5f;

    // The popup puts a lone button at x = -30, so that is where the middle of the panel is in this row.
    Object& row = AddGroup(panel, "Buttons", At(kBottom, {30, 30}, {0, buttonSize.y}));
    // With the row's 30 added, the two centres are at -112 and 112, which leaves 20 between
    // buttons 204 wide.
    popup.m_btnConfirm = AddButton(row, "BtnConfirm", At(kCentre, {-142, 0}, buttonSize), "", {.tone = Tone::Ember});
    popup.m_btnCancel = AddButton(row, "BtnCancel", At(kCentre, {82, 0}, buttonSize), "");
    popup.m_btnCross = AddCross(panel);
}

}  // namespace

Dialog AddDialog(Parent parent, std::string name, Vec2 size, std::string titleKey) {
    Object& root = AddGroup(parent, std::move(name));
    Object& panel = AddWindow(root, size);
    SetLanguage1& title = AddHeader(panel, std::move(titleKey));
    Object& body = AddGroup(panel, "Body", Fill(0, kDialogHeader, 0, 0));
    return {root, panel, body, title, AddCross(panel)};
}

MessageManager& AddPopups(Object& scene) {
    Object& canvas = AddCanvas(scene, "CanvasMessages", kPopupOrder);
    auto& manager = canvas.Add<MessageManager>();
    manager.m_canvas = canvas;
    manager.m_popupPrefab = Template::Make("Popup", BuildPopup);
    return manager;
}

}  // namespace dusk::ui
