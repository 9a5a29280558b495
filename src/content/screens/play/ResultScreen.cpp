/*
 * Builds the screen shown at the end of a play: a shade, a panel with a header, six result rows
 * and two buttons. AddResultScreen creates the object with its component and passes it on, and
 * FillResultScreen does the building for either way in. The rows are stored in ShowEndPlayUI,
 * while the labels inside them get only a name.
 */
#include "content/screens/play/ResultScreen.h"

#include "content/screens/kit/Controls.h"
#include "play/hud/ShowEndPlayUI.h"

namespace dusk {
namespace {

using namespace ui;

// The right edges of a row's columns.
constexpr float kCountColumn = 400;
constexpr float kCashColumn = 580;
// Rows are 716 wide, so this leaves 16 free at the right end.
constexpr float kGoldColumn = 700;

// ShowEndPlayUI gives the rows their heights on the panel.
Widget& AddResultRow(Object& panel, std::string name, const std::string& icon, std::string key, float height = 37) {
    const Picture& row = AddSkin(panel, std::move(name), At(kTop, {}, {716, height}), kRoundedSkin, Faded(kInk, 0.55f));
    AddIcon(row, "Icon", At(kMidLeft, {12, 0}, {26, 26}), icon, kEmber);
    AddText(row, "TxtName", At(kMidLeft, {50, 0}, {220, 34}), std::move(key), kStrong.Sized(22).Left());
    return row.widget();
}

// The box runs from 270 to 400 and begins exactly where the row's name ends, at 50 + 220. Widening
// either one makes them overlap.
void AddCount(const Widget& row, std::string name) {
    AddLabel(row, std::move(name), At(kMidLeft, {kCountColumn - 130, 0}, {130, 34}), "", kNumber.Sized(28).Right());
}

// The icon fills 548 to 580 and the amount 408 to 542, right-aligned against it with a gap of 6.
// The box is 6 higher than the text size, so 28 gives 34 and 40 gives 46.
void AddCash(const Widget& row, std::string name, float size = 28) {
    AddIcon(row, "ImageMoney", At(kMidLeft, {kCashColumn - 32, 0}, {32, 32}), "item_money");
    AddLabel(row, std::move(name), At(kMidLeft, {kCashColumn - 172, 0}, {134, size + 6}), "",
             kNumber.Sized(size).Right().Tinted(kCash));
}

// The amount runs from 588 to 662, just clear of the cash column that ends at 580, and the icon
// from 668 to 700.
void AddGold(const Widget& row, std::string name, float size = 28) {
    AddIcon(row, "ImageGold", At(kMidLeft, {kGoldColumn - 32, 0}, {32, 32}), "item_gold");
    AddLabel(row, std::move(name), At(kMidLeft, {kGoldColumn - 112, 0}, {74, size + 6}), "",
             kNumber.Sized(size).Right().Tinted(kGold));
}

// Label names need to be unique only within a row: "txtEarnedMoneyVal" occurs in three of them. A
// search for it has to start from the row, not from the panel.
void AddRows(ShowEndPlayUI& result, Object& panel) {
    result.m_score = AddResultRow(panel, "Score", "trophy", "label_score");
    AddCount(*result.m_score, "txtVal");

    result.m_kills = AddResultRow(panel, "Kills", "skull", "label_kills");
    AddCount(*result.m_kills, "txtKillsVal");
    AddCash(*result.m_kills, "txtEarnedMoneyVal");

    result.m_headshots = AddResultRow(panel, "Headshots", "headshot", "label_headshots");
    AddCount(*result.m_headshots, "txtHeadshotsVal");
    AddCash(*result.m_headshots, "txtEarnedMoneyVal");

    result.m_combo = AddResultRow(panel, "Combo", "critical", "label_combo_reward");
    AddCount(*result.m_combo, "txtComboCount");
    AddCash(*result.m_combo, "txtComboCash");
    AddGold(*result.m_combo, "txtComboGold");

    result.m_earnedXP = AddResultRow(panel, "EarnedXP", "star", "label_earned_xp");
    AddCount(*result.m_earnedXP, "txtEarnedXPVal");

    // This row is 58 high instead of 37, because its amounts of size 40 need boxes 46 high.
    result.m_rewards = AddResultRow(panel, "Rewards", "gift", "label_total_rewards", 58);
    AddSkin(*result.m_rewards, "Frame", Fill(), kFrameSkin, Faded(kGold, 0.7f));
    AddCash(*result.m_rewards, "txtEarnedMoneyVal", 40);
    AddGold(*result.m_rewards, "txtEarnedGoldVal", 40);
}

}  // namespace

Object& AddResultScreen(Object& canvas) { return FillResultScreen(AddGroup(canvas, "EndPlayUI").Add<ShowEndPlayUI>()); }

// Expects a component that already sits on an object, and turns that object into the screen. It
// adds children without looking for earlier ones, so call it once for each component.
Object& FillResultScreen(ShowEndPlayUI& result) {
    Object& screen = result.object();
    screen.SetActive(false);
    AddShade(screen, "ImgBackground", 0);

    Object& panel = AddGroup(screen, "ResultPanel", Sized(780, 520));
    // Switched off separately from the screen. Activating the screen alone brings up the shade,
    // and the panel needs its own activation.
    panel.SetActive(false);
    result.m_resultPanel = panel;
    AddSkin(panel, "Shadow", Fill(), kShadowSkin);
    AddPanel(panel, "Face", Fill());
    AddIcon(panel, "Emblem", Sized(270, 270), "skull", Faded(kBone, 0.04f));
    const Picture& header = AddSkin(panel, "Header", AlongTop(84, 10).Inset(10, 0), kHeaderSkin);
    AddWash(header, "Glow", Fill(0, 16, 0, 3), "ui/gradient_down", Faded(kEmber, 0.22f));
    result.txtHead = AddLabel(header, "TxtHead", Fill(24, 4, 24, 6), "", kTitle.Sized(60));
    AddRows(result, AddGroup(panel, "Rows", Fill(0, 36, 0, 0)));

    Object& buttons = AddRow(panel, "Buttons", AlongBottom(80, 26), 20);
    result.m_btnWatchingAD = AddButton(buttons, "BtnWatchingAD", Sized(320, 80), "button_x2_reward",
                                       {.tone = Tone::Gold, .icon = "advert", .textSize = 28});
    result.m_btnContinue = AddButton(buttons, "BtnContinue", Sized(320, 80), "button_continue", {.tone = Tone::Ember});
    return screen;
}

}  // namespace dusk
