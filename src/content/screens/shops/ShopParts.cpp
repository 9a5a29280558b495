/*
 * Supplies the building blocks that the shop and equipment pages share: shelves of cards, lit
 * stages, upgrade pips and lines for a table of stats. The two shelves differ only in card size
 * and in a last adjustment that is run on each card. Sockets and pips are laid out by one common
 * formula, so a set of pips covers its sockets exactly, provided that it is added to the object
 * that holds those sockets.
 */
#include "content/screens/shops/ShopParts.h"

namespace dusk::ui {
namespace {

constexpr int kUpgradeSteps = 5;
constexpr float kCardHeight = kShelfHeight - 30;

// The list's own padding lies outside the body, so that the cards line up with the panel above them.
UI1::GripSlide1& AddShelf(Parent body, ItemLook look) {
    // The capture copies the caller's own adjustment before this assignment replaces it. The
    // weapon shelf passes none, hence the test before the call.
    look.extras = [arrange = look.extras](Object& card) {
        SetBox(card.Child("ImgLocked/Lock"), At(kTopRight, {-7, -7}, {30, 30}));  // clear of what is for sale
        if (arrange) arrange(card);
    };
    return AddHorizontalList(body, "List", AlongBottom(kShelfHeight).Inset(-10, 0), CardItem(std::move(look)));
}

Box PipBox(int step) {
    // Each step takes a fifth of the width, less 2 on either side. In a box 300 wide, step 1 runs
    // from 0.2 to 0.4, so from 62 to 118.
    const float from = float(step) / kUpgradeSteps;
    return Span({from, 0}, {from + 1.0f / kUpgradeSteps, 1}).Inset(2, 0);
}

// A bust is cut off below, so it must stand on the caption.
void SeatPortrait(Object& card) { SetBox(card.Child("ImgIcon"), Fill(5, 3, 5, 45)); }

}  // namespace

UI1::GripSlide1& AddWeaponShelf(Parent body) { return AddShelf(body, {.size = {212, kCardHeight}}); }

UI1::GripSlide1& AddMemberShelf(Parent body) {
    return AddShelf(body, {.size = {193, kCardHeight}, .extras = SeatPortrait});
}

Object& AddStage(Parent parent, std::string name, const Box& box, Color light) {
    Object& stage = AddInset(parent, std::move(name), box);
    AddWash(stage, "Haze", Fill(4), "ui/gradient_up", Rgb(0x566378, 0.42f));
    AddWash(stage, "Floor", Span({0, 0}, {1, 0.5f}).Inset(4, 4), "ui/gradient_down", Faded(light, 0.2f));
    AddPicture(stage, "Rays", Fill(4), Sprite("ui/rays"), Picture::Fit::Cover, Faded(kBone, 0.1f));
    AddWash(stage, "Light", Fill(4), "ui/glow", Rgb(0xA9B6CC, 0.5f));
    return stage;
}

Object& AddPipSockets(Parent parent, const Box& box) {
    Object& sockets = AddGroup(parent, "Pips", box);
    // The icon hangs outside the box on its left, so the caller must leave 32 free there.
    AddIcon(sockets, "Icon", At(kMidLeft, {-32, 0}, {26, 26}), "upgrade", kAsh);
    for (int step = 0; step < kUpgradeSteps; ++step) AddSkin(sockets, "Socket", PipBox(step), kFillSkin, Rgb(0x3A3F48));
    return sockets;
}

Pips AddPips(Object& sockets, const std::string& name, Color color) {
    Pips pips;
    for (int step = 0; step < kUpgradeSteps; ++step) {
        // Names count from 1 while steps count from 0: "Reached" gives Reached1 to Reached5.
        pips.emplace_back(AddSkin(sockets, name + std::to_string(step + 1), PipBox(step), kFillSkin, color).object());
    }
    return pips;
}

Object& AddStatLine(Parent table, const std::string& stat, const Box& box, const std::string& icon, std::string key) {
    Object& line = AddGroup(table, stat, box);
    AddColor(line, "Rule", AlongBottom(1), Faded(kBone, 0.08f));
    AddIcon(line, "Icon", At(kMidLeft, {}, {26, 26}), icon, kAsh);
    AddText(line, "Name", At(kMidLeft, {36, 0}, {kStatNameWidth - 40, 34}), std::move(key), kBody.Sized(22).Left());
    return line;
}

Slider& AddStatBar(Parent line, std::string name, const Box& box, Color color, bool hasTrack) {
    Slider& bar = AddBar(line, std::move(name), box, color, hasTrack);
    bar.SetMaximum(kStatMaximum);
    return bar;
}

}  // namespace dusk::ui
