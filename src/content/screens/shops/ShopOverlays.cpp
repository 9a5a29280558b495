/*
 * Builds two dialogs that lie over the menus: one offers more plays for an advert or for gold, the
 * other takes a promo code. Each function makes the dialog, hides its root, puts the controlling
 * component on that root and then hands the component the controls it is to drive. The navigator
 * is given a reference to each as well, since both start hidden and have to be shown from
 * elsewhere.
 */
#include "content/screens/kit/Dialogs.h"
#include "content/screens/shops/ShopParts.h"
#include "content/screens/shops/ShopScreens.h"
#include "menus/AddRemainPlayUI1.h"
#include "menus/SendDataUI1.h"
#include "menus/UIManager.h"
#include "shell/Http1.h"

namespace dusk {
namespace {

using namespace ui;

// A card with the plays fanned out on it. Gives its button.
UI1::ButtonBasic1& AddPlaysOffer(Object& row, const std::string& name, int kind) {
    const auto [gold, plays] = AddRemainPlayUI1::kOffers[kind];
    const Picture& card = AddSkin(row, "Offer" + name, Sized(268, 360), kCardSkin);
    Object& stage = AddStage(card, "Stage", AlongTop(196, 10).Inset(10, 0), gold > 0 ? kGold : kEmber);
    const int pictures = kind == AddRemainPlayUI1::kFull ? 3 : 1;
    for (int index = 0; index < pictures; ++index) {
        // Centres the fan on the stage: three pictures get the places -1, 0 and 1, so offsets of
        // -46, 0 and 46, while a single picture gets 0. At 150 wide the three overlap.
        const float place = float(index) - float(pictures - 1) / 2;
        AddIcon(stage, "Icon", At(kCentre, {place * 46, 0}, {150, 150}), "item_plays");
    }
    AddLabel(card, "TextPlays", AlongTop(62, 210), "+" + std::to_string(plays), kTitle);

    const Box box = At(kBottom, {0, 12}, {244, 72});
    // An offer with no gold price is paid for by watching an advert. It returns here, so only a
    // priced button has a figure put on its label.
    if (gold == 0) {
        return AddButton(card, name, box, "button_watching_ad",
                         {.tone = Tone::Ember, .icon = "advert", .textSize = 30});
    }
    UI1::ButtonBasic1& button =
        AddButton(card, name, box, "button_pay_gold_0", {.tone = Tone::Gold, .icon = "item_gold", .textSize = 30});
    button.m_label1->m_vals = {std::to_string(gold)};
    return button;
}

}  // namespace

void AddExtraPlays(const MenuFrame& frame) {
    const Dialog dialog = AddDialog(frame.overlays, "AddRemainPlayUI", {896, 530}, "label_refill_energy");
    dialog.root.SetActive(false);
    frame.navigator.addRemainPlayUI = dialog.root;

    auto& overlay = dialog.root.Add<AddRemainPlayUI1>();
    overlay.m_buttonClose = dialog.cross;
    AddText(dialog.body, "TextAbout", AlongTop(56, 8).Inset(30, 0), "shop_about_plays", kCaption.Sized(22));
    Object& row = AddRow(dialog.body, "Offers", AlongBottom(360, 28), 16);
    overlay.buttonWatchingAD = AddPlaysOffer(row, "BtnWatchingAds", AddRemainPlayUI1::kAdvert);
    overlay.buttonPayGold5 = AddPlaysOffer(row, "BtnPayGold5", AddRemainPlayUI1::kFew);
    overlay.buttonPayGold15 = AddPlaysOffer(row, "BtnPayGold15", AddRemainPlayUI1::kFull);
}

void AddCodePanel(const MenuFrame& frame) {
    const Vec2 buttonSize{220, 68};
    const Dialog dialog = AddDialog(frame.overlays, "SendDataUI1", {680, 340}, "promo_title");
    dialog.root.SetActive(false);
    // The Cancel button below stands in for the cross, which is why this component, unlike the one
    // for plays, is handed no cross.
    ShowPart(&dialog.cross, false);
    dialog.root.Add<Http1>();

    auto& panel = dialog.root.Add<SendDataUI1>();
    frame.navigator.m_sendDataUI1 = panel;
    AddIcon(dialog.body, "Icon", At(kTopLeft, {40, -44}, {64, 64}), "ticket", kGold);
    panel.m_inputCode1 = AddTextField(dialog.body, "InputCode", AlongTop(72, 40).Inset(124, 0, 40, 0), "promo_enter");
    // With centres 240 apart and a width of 220 each, the two buttons leave a gap of 20.
    panel.m_btnSend =
        AddButton(dialog.body, "BtnSend", At(kBottom, {-120, 36}, buttonSize), "button_confirm", {.tone = Tone::Ember});
    panel.m_btnCancel = AddButton(dialog.body, "BtnCancel", At(kBottom, {120, 36}, buttonSize), "button_cancel");
}

}  // namespace dusk
