/*
 * Builds three hidden offer dialogs on one common layout and stores each in the manager. An Offer
 * says what differs, AddOffer makes the dialog with its panel component, and FillPanel adds the
 * showcase, the holdings and the buttons. AddPlayPanels then adds to the holdings what only that
 * offer needs.
 */
#include "content/screens/play/PlayPanels.h"

#include "content/screens/kit/Controls.h"
#include "content/screens/kit/Dialogs.h"
#include "play/hud/AddAmmoUI.h"
#include "play/hud/AddBombUI.h"
#include "play/hud/MorePlay.h"
#include "play/hud/PlayUIManager.h"

namespace dusk {
namespace {

using namespace ui;

// Filled by position, so the order of the fields matters. The ammunition and bomb offers stop
// after the currency and take the two default button keys, while the continue names all six.
struct Offer {
    std::string titleKey;
    std::string descriptionKey;
    std::string icon;
    Currency currency;
    std::string buyKey = "button_buy";
    std::string closeKey = "button_close";
};

// One line of what the player has, counted from the bottom.
Label& AddHolding(Object& holdings, int line, const std::string& icon, Color color) {
    return AddAmount(holdings, icon, At(kBottomRight, {-14, 8 + 38 * float(line)}, {210, 36}), icon,
                     kNumber.Sized(30).Right().Tinted(color));
}

// Gives the inset that lists what the player has.
Object& FillPanel(PlayPanel& panel, const Dialog& dialog, const Offer& offer) {
    Object& showcase = AddInset(dialog.body, "Showcase", At(kTopLeft, {32, -20}, {196, 196}));
    AddWash(showcase, "Glow", Fill(6), "ui/glow", Faded(kEmber, 0.4f));
    AddIcon(showcase, "Icon", Fill(22), offer.icon, kBlood);
    AddText(dialog.body, "TxtOffer", At(kTopRight, {-32, -20}, {352, 96}), offer.descriptionKey,
            kStrong.Sized(27).Left());

    const bool isGold = offer.currency == Currency::Gold;
    Object& holdings = AddInset(dialog.body, "Holdings", At(kTopRight, {-32, -126}, {352, 90}));
    AddText(holdings, "TxtHave", Fill(16, 8, 230, 8), "offer_stock", kCaption.Left());
    panel.m_txtPurse = AddHolding(holdings, 0, isGold ? "item_gold" : "item_money", isGold ? kGold : kCash);

    const Vec2 buttonSize{276, 88};
    panel.m_btnBuy = AddPriceButton(dialog.body, "BtnBuy", At(kBottomLeft, {32, 28}, buttonSize), offer.buyKey,
                                    offer.currency, isGold ? Tone::Gold : Tone::Ember);
    panel.m_btnClose =
        AddButton(dialog.body, "BtnClose", At(kBottomRight, {-32, 28}, buttonSize), offer.closeKey, {.textSize = 36});
    panel.m_btnCross = dialog.cross;
    return holdings;
}

// Panel has to be a PlayPanel, because FillPanel sets the shared fields through that type. The
// dialog is switched off before the component is added. The pair holds references, so the callers'
// const bindings can still be used to set fields.
template <class Panel>
std::pair<Panel&, Object&> AddOffer(Object& canvas, std::string name, const Offer& offer) {
    const Dialog dialog = AddDialog(canvas, std::move(name), {640, 428}, offer.titleKey);
    dialog.root.SetActive(false);
    auto& panel = dialog.root.Add<Panel>();
    return {panel, FillPanel(panel, dialog, offer)};
}

}  // namespace

void AddPlayPanels(Object& canvas, PlayUIManager& manager) {
    const auto [ammo, ammoHoldings] =
        AddOffer<AddAmmoUI>(canvas, "AddAmmoUI", {"label_ammo", "offer_ammo", "item_ammo", Currency::Money});
    ammo.m_txtAmmo = AddHolding(ammoHoldings, 1, "item_ammo", kBone);
    manager.m_addAmmoUI = ammo.object();

    const auto [bomb, bombHoldings] =
        AddOffer<AddBombUI>(canvas, "AddBombUI", {"label_grenade", "offer_grenade", "item_grenade", Currency::Gold});
    bomb.m_txtCount = AddHolding(bombHoldings, 1, "item_grenade", kBone);
    manager.m_addGrenadeUI = bomb.object();

    const Offer revival{"btn_more_play", "offer_continue",  "heart",
                        Currency::Gold,  "button_continue", "button_give_up"};
    const auto [morePlay, goldHoldings] = AddOffer<MorePlay>(canvas, "MorePlayUI", revival);
    morePlay.m_txtPurse->object().parent()->Require<Widget>().position.y = 27;  // the only line goes in the middle
    manager.m_morePlayUI = morePlay.object();
}

}  // namespace dusk
