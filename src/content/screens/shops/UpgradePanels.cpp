/*
 * Lays out the two upgrade panels of the shop, for a weapon and for a squad member. Both take the
 * same frame from one shared function: the picture on the left, and on the right the name, the
 * pips, the buttons and an empty table. Each then fills that table with its own stats, from the
 * top down. The frame also wires the buttons and pips into the panel component, while the stat
 * figures and bars are only given names built from the stat.
 */
#include "content/screens/shops/UpgradePanels.h"

#include "content/screens/shops/ShopParts.h"

namespace dusk {
namespace {

using namespace ui;

constexpr float kStageWidth = 540;
constexpr float kLineHeight = 54;
const Vec2 kButtonSize{296, 88};

// Gives the table for the stats.
Object& FurnishPanel(UpgradePanel& panel, const Box& picture) {
    // Hidden first, so that the panel does not lie over the page until something opens it.
    panel.object().SetActive(false);
    Object& detail = AddPanel(panel, "Detail", Fill(0, 0, 0, 8));
    AddPicture(AddStage(detail, "Stage", AlongLeft(kStageWidth, 16).Inset(0, 16), kCash), "ImageItem", picture,
               nullptr);

    Object& side = AddGroup(detail, "Explanation", Fill(kStageWidth + 44, 18, 28, 22));
    AddText(side, "TextName", AlongTop(60).Inset(0, 0, 170, 0), "", kTitle.Left());
    panel.m_btnClose = AddButton(side, "BtnClose", At(kTopRight, {}, {150, 56}), "button_close", {.icon = "close"});
    Object& sockets = AddPipSockets(side, At(kTopLeft, {32, -72}, {300, 20}));
    panel.m_UpgradeProgresses = AddPips(sockets, "Reached", kGold);
    // Both sets lie in the same sockets. This one is added second, so where both are lit it covers
    // the gold.
    panel.m_HUpgradeProgresses = AddPips(sockets, "Next", kCash);

    const Box left = At(kBottomLeft, {}, kButtonSize);
    const Box right = At(kBottomRight, {}, kButtonSize);
    panel.m_btnBuyGold = AddPriceButton(side, "BtnBuyGold", left, "button_upgrade", Currency::Gold, Tone::Gold);
    panel.m_btnBuyCash = AddPriceButton(side, "BtnBuyCash", right, "button_upgrade", Currency::Money, Tone::Ember);
    // The note fills the same strip, 88 high, as the two buttons, so it and they are meant to be
    // shown in turn.
    panel.m_topNote = AddInset(side, "TopNote", AlongBottom(kButtonSize.y));
    AddText(*panel.m_topNote, "Text", Fill(12), "shop_top_level", kHeading.Sized(38).Tinted(kGold));
    return AddGroup(side, "Stats", Fill(0, 112, 0, kButtonSize.y + 12));
}

// The figure, and beside it what the next step adds.
Object& AddFigure(Object& table, const std::string& stat, const std::string& icon, std::string key) {
    // The row follows from how many children the table already has: the third line starts at 2 *
    // 54 = 108. Anything but a line added earlier would push the later ones down.
    const Box box = AlongTop(kLineHeight, kLineHeight * float(table.children().size()));
    Object& line = AddStatLine(table, stat, box, icon, std::move(key));
    AddLabel(line, "Text" + stat, AlongRight(150, 84), "", kNumber.Right());
    AddLabel(line, "Text" + stat + "Up", AlongRight(72), "", kNumber.Left().Tinted(kCash));
    return line;
}

// The bar of the next step shows from under the bar of this one.
void AddRating(Object& table, const std::string& stat, const std::string& icon, std::string key) {
    Object& line = AddFigure(table, stat, icon, std::move(key));
    const Box bar = At(kMidLeft, {kStatNameWidth, 0}, {280, 20});
    // The order matters: this bar brings the track and goes in first, and the current value is
    // then drawn over it without a track, which would otherwise hide it.
    AddStatBar(line, "Slide" + stat + "Up", bar, kCash);
    AddStatBar(line, "Slide" + stat, bar, kEmber, false);
}

}  // namespace

UpgradeWeaponUI& AddWeaponUpgrade(Object& body) {
    auto& panel = AddGroup(body, "UpgradeWeaponUI").Add<UpgradeWeaponUI>();
    Object& table = FurnishPanel(panel, Fill(14));
    AddRating(table, "Damage", "critical", "label_damage");
    AddRating(table, "Accuracy", "aim_point", "label_accuracy");
    AddRating(table, "Recoil", "shield", "label_recoil_control");
    AddFigure(table, "Speed", "clock", "label_speed1");
    AddFigure(table, "Clip", "reload", "label_clip");
    return panel;
}

UpgradeMemberUI& AddMemberUpgrade(Object& body) {
    auto& panel = AddGroup(body, "UpgradeMemberUI").Add<UpgradeMemberUI>();
    Object& table = FurnishPanel(panel, Fill(4));
    AddRating(table, "Mentality", "heart", "label_mentality");
    AddRating(table, "Skill", "headshot", "label_skill");
    // Starts 128 from the top, which is two lines of 54 and a gap of 20. A third rating would need
    // this moved down.
    AddText(table, "TextAbout", Fill(0, 2 * kLineHeight + 20, 0, 0), "shop_about_stats",
            kBody.Left().Top().Tinted(kAsh));
    return panel;
}

}  // namespace dusk
