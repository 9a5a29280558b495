/*
 * Shows older widgets on a desk with three tabs: popups, a scene switcher and samples of the skin.
 * BuildOlderWidgets makes the status line and the tab row first, then the popups, whose prefab the
 * older popup borrows, and then fills one page for each tab. The status line lies on the desk and
 * not on a page, so it stays in view whichever page is shown and can report clicks from tabs and
 * popups alike. A second, small scene, the annex, is what the switcher page loads beside this one.
 */
#include "content/screens/kit/Basics.h"
#include "content/screens/kit/Dialogs.h"
#include "content/testscenes/Builders.h"
#include "content/testscenes/Workbench.h"
#include "shell/debug/ShowSkin.h"
#include "shell/older/_SceneController.h"
#include "uikit/older/Button2.h"
#include "uikit/older/PopupUI_2020_05_03.h"
#include "uikit/older/Tabs1_2020_05_02.h"

namespace dusk {
namespace {

using namespace ui;
using namespace workbench;
using OlderPopup = UI1::PopupUI_2020_05_03;

// Adds a tab, and gives its page.
Object& AddPage(UI1::Tabs1& tabs, const std::string& name) {
    // The tab goes into the row, but its page becomes a sibling of the row. The page keeps 68
    // clear at the top, for the row of 60 and a gap of 8, and 48 at the bottom, for the status
    // line of 40 and the same gap. Tabs are listed in the order of the calls.
    Object& tab = AddSkin(tabs, "Tab" + name, Sized(230, 60), kDarkButtonSkin).object();
    tab.Add<Button>();
    AddLabel(tab, "TxtLabel", Fill(8), name, kHeading);
    auto& item = tab.Add<UI1::TabItem1>();
    item.m_body = AddPanel(*tabs.object().parent(), "Page" + name, Fill(0, 68, 0, 48));
    tabs.m_tabItems.emplace_back(item);
    return *item.m_body;
}

OlderPopup& AddOlderPopup(Object& canvas, const MessageManager& messages) {
    const Dialog dialog = AddDialog(canvas, "OlderPopup", {600, 340}, "");
    // Hidden until something calls Ask. The dialog's frame, cross and body are reused, with the
    // parts handed to the older popup one by one.
    dialog.root.SetActive(false);
    dialog.panel.name = "PopupBounds";
    dialog.title.SetEnabled(false);

    auto& popup = dialog.root.Add<OlderPopup>();
    popup.m_txtTitle = dialog.title.text1();
    popup.m_textMessage = AddText(dialog.body, "TxtMessage", Fill(30, 10, 30, 110), "", kStrong);
    popup.m_btnCross = dialog.cross;
    popup.m_reaffirmPrefab = messages.m_popupPrefab;
    Object& row = AddGroup(dialog.body, "Buttons", At(kBottom, {30, 30}, {0, 64}));  // a lone button goes to x = -30
    // The row has no width and its origin is 30 right of the middle. The buttons therefore lie at
    // 30 - 140 = -110 and 30 + 80 = 110, even about the centre, and a lone one at 30 - 30 = 0.
    // Moving the row means moving all three.
    popup.m_btnConfirm = AddButton(row, "BtnConfirm", At(kCentre, {-140, 0}, {200, 64}), "", {.tone = Tone::Ember});
    popup.m_btnCancel = AddButton(row, "BtnCancel", At(kCentre, {80, 0}, {200, 64}), "");
    return popup;
}

UI1::Button2& AddCostButton(Object& parent) {
    Object& face = AddSkin(parent, "BtnOlderBuy", Sized(380, 130), kEmberButtonSkin).object();
    auto& button = face.Add<UI1::Button2>();
    button.m_button = face.Add<Button>();
    button.m_label1 = AddText(face, "TxtLabel", AlongTop(54, 8), "", kHeading.Sized(38));
    // The icons, both cost amounts and the extra picture are put in place before the setters below
    // are called.
    button.m_icons = {Sprite("icons/item_money"), Sprite("icons/item_gold")};
    const Picture& costs = AddSkin(face, "Costs", AlongBottom(50, 12).Inset(12, 0), kRoundedSkin, Faded(kInk, 0.82f));
    AddAmount(costs, "Cost1", At(kMidLeft, {}, {200, 40}), "item_money");
    AddAmount(costs, "Cost2", At(kMidRight, {}, {150, 40}), "item_money");
    AddPicture(face, "ImageEtc", At(kTopLeft, {16, -14}, {42, 42}), nullptr);

    button.SetCost1(12500.5, 0);
    button.SetCost2(17.25, 1);
    button.SetImageEtc(Sprite("icons/cart"));
    return button;
}

void AddPopupPage(Object& page, OlderPopup& popup, Label& status) {
    // The callbacks are set once and serve both questions on this page. Closing appends to the
    // text instead of replacing it, so a confirmation followed by a close reads "Confirmed, and
    // closed".
    popup.onConfirm = [&status] { status.text = "Confirmed"; };
    popup.onCancel = [&status] { status.text = "Cancelled"; };
    popup.onClose = [&status] { status.text += ", and closed"; };

    Object& column = AddColumn(page, "Buttons", Fill(), 24, Align::Centre);
    AddCostButton(column).OnClick([&popup] {
        popup.Ask({.title = "Purchase",
                   .messageKey = "Buy it?",
                   .confirmKey = "button_buy",
                   .cancelKey = "button_cancel",
                   .reaffirmKey = "Are you sure?",
                   .width = 600});
    });
    // This request gives no confirm or reaffirm key, unlike the purchase above, which gives both.
    AddAction(column, "Notice", "Show a notice", [&popup] {
        popup.Ask({.title = "Notice", .messageKey = "It has one button.", .cancelKey = "button_close", .width = 440});
    });
}

void AddSwitcherPage(Object& page, Label& status) {
    auto& switcher = status.object().Add<_SceneController>();  // not on the page: hiding that would end its routines
    Object& column = AddColumn(page, "Buttons", Fill(), 12, Align::Centre);
    const Picture& fader = AddPicture(column, "Fader", Sized(460, 180), Sprite("ui/logo"));
    switcher.m_fader = fader.object().Add<WidgetGroup>();
    AddBar(column, "SliderProgress", Sized(340, 18));

    const auto addAction = [&](const char* caption, Callback<> action) {
        AddAction(column, caption, caption, std::move(action), 340);
    };
    // The target is chosen at the click from the present alpha: at 1 it fades out to 0, and at 0
    // or 0.3 it fades in to 1.
    addAction("Fade", [&switcher] { switcher.StartRoutine(switcher.Fade(switcher.m_fader->alpha < 0.5f ? 1 : 0)); });
    // Both loading routines are static and so need a component to run them, for which the switcher
    // serves. SwitchScene, further down, is called directly.
    addAction("Load beside, as the active one",
              [&switcher] { switcher.StartRoutine(_SceneController::LoadSceneAndSetActive(kAnnexScene)); });
    addAction("Load with progress", [&switcher] {
        switcher.StartRoutine(_SceneController::LoadWithProgress(kAnnexScene, LoadMode::additive));
    });
    addAction("Switch scene", [] { _SceneController::SwitchScene(kIndexScene, "EndPlay", true); });
}

void AddSkinPage(Object& page) {
    Object& window = AddGroup(AddCard(page, "The skin", Sized(580, 200)), "Styles");
    auto& samples = window.Add<ShowSkin>();
    for (const Skin& skin : {kPanelSkin, kInsetSkin, kCardSkin, kHeaderSkin, kTrackSkin, kEmberButtonSkin,
                             kDarkButtonSkin, kGoldButtonSkin, kPlainButtonSkin, kRoundedSkin, kPillSkin, kFillSkin,
                             kFrameSkin, kSelectionSkin, kHoleSkin}) {
        // Drops the folder from the name, so "ui/panel" would become "panel". A name without a
        // slash stays whole, because npos + 1 wraps round to 0.
        const std::string sprite = skin.sprite;
        samples.skin.push_back({sprite.substr(sprite.find('/') + 1), Sprite(sprite), skin.border});
    }
}

}  // namespace

void BuildOlderWidgets(Object& root) {
    Object& desk = AddDesk(root);
    Label& status = AddLabel(desk, "Status", AlongBottom(40), "", kStrong.Tinted(kGold));
    auto& tabs = AddRow(desk, "Tabs", AlongTop(60), 8, Align::Start).Add<UI1::Tabs1_2020_05_02>();
    tabs.onClick1.Add([&status](int index) { status.text = "Tab " + std::to_string(index) + " clicked"; });

    const MessageManager& messages = AddPopups(root);
    AddPopupPage(AddPage(tabs, "Popups"), AddOlderPopup(messages.object(), messages), status);
    AddSwitcherPage(AddPage(tabs, "Switcher"), status);
    AddSkinPage(AddPage(tabs, "Skin"));
}

// Kept to a small badge in the corner, so that the scene it is loaded beside can still be seen and
// used.
void BuildAnnex(Object& root) {
    Object& badge = AddInset(AddCanvas(root, "Annex", kPanelOrder), "Badge", At(kTopRight, {-24, -24}, {300, 60}));
    AddLabel(badge, "Text", Fill(8), "The annex is loaded", kStrong.Tinted(kCash));
}

}  // namespace dusk
