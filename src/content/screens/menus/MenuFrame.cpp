/*
 * Lays out the skeleton of the menu scene: one canvas, its layers, the top bar, and the common
 * shape of a screen with a heading and a body. AddMenuFrame runs first and returns references to
 * the layers, and other builders hang their screens, dialogs and hints in them. Layers on the same
 * canvas are stacked in the order they are added, so that order decides what covers what. The
 * navigator sits on the canvas and is given the shade, the bar and the hint layer here.
 */
#include "content/screens/menus/MenuFrame.h"

#include "menus/BarUI1.h"
#include "menus/UIManager.h"

namespace dusk {
namespace {

using namespace ui;

constexpr float kControlHeight = 56;

Button& AddBarButton(Parent parent, std::string name, const Box& box, const std::string& icon) {
    const Picture& face = AddSkin(parent, std::move(name), box, kDarkButtonSkin);
    AddIcon(face, "Icon", Sized(32, 32), icon);
    return face.object().Add<Button>();
}

// Refers to parts that belong to the scene. AddTopBar copies the references into the fields of the
// bar, and the struct is then done with.
struct Purse {
    Button& button;
    Label& amount;
};

// The whole of it is the button that gets more.
Purse AddPurse(Parent row, std::string name, float width, const std::string& icon, Color color) {
    Object& purse = AddGroup(row, std::move(name), Sized(width, kControlHeight));
    AddSkin(purse, "Well", Fill(22, 7, 4, 7), kRoundedSkin, Faded(kBone, 0.09f));
    AddIcon(purse, "Icon", At(kMidLeft, {}, {52, 52}), icon);
    // The icon takes 52 on the left and the plus 42 on the right. In the widest purse this leaves
    // 250 - 54 - 50 = 146 for the number.
    Label& amount = AddLabel(purse, "Amount", Fill(54, 8, 50, 8), "", kNumber.Sized(30).Tinted(color).Right());
    const Picture& more = AddSkin(purse, "More", At(kMidRight, {}, {42, 44}), kEmberButtonSkin);
    AddIcon(more, "Icon", Sized(22, 22), "plus");
    return {purse.Add<Button>(), amount};
}

void AddLevel(BarUI1& bar) {
    Object& level = AddGroup(bar, "Level", At(kMidLeft, {104, 2}, {300, kControlHeight}));
    AddIcon(level, "Icon", At(kMidLeft, {}, {52, 52}), "item_experience");
    bar.txtPlayerLevel = AddLabel(level, "TxtLevel", At(kTopLeft, {60, 0}, {104, 34}), "", kNumber.Sized(28).Left());
    bar.txtLevelProgress =
        AddLabel(level, "TxtProgress", At(kTopRight, {0, -6}, {134, 28}), "", kNumber.Sized(21).Tinted(kAsh).Right());
    // Its left end falls at 300 - 240 = 60, in line with the level text above.
    bar.sliderRemainXP = AddBar(level, "SliderXP", At(kBottomRight, {0, 4}, {240, 16}), kSteel);
}

BarUI1& AddTopBar(Object& canvas) {
    Object& strip = AddGroup(canvas, "BarUI", AlongTop(kTopBarHeight));
    // Keeps a press between the buttons of the bar from reaching the screen that lies behind it.
    strip.Require<Widget>().blocksPointer = true;
    AddWash(strip, "Shadow", AlongBottom(18, -18), "ui/gradient_up", Faded(kInk, 0.6f));
    // Runs 16 past the left, top and right of the display, so that only the lower edge of the skin
    // is seen.
    AddSkin(strip, "Face", Fill(-16, -16, -16, 0), kHeaderSkin);

    auto& bar = strip.Add<BarUI1>();
    bar.m_btnBack = AddBarButton(bar, "BtnBack", At(kMidLeft, {16, 2}, {72, kControlHeight}), "back");
    bar.m_btnOption = AddBarButton(bar, "BtnOption", At(kMidRight, {-16, 2}, {72, kControlHeight}), "gear");
    AddLevel(bar);

    // The options button ends 16 + 72 = 88 from the right, and the row begins 20 further. The
    // purses need 250 + 204 + 196 + 2 * 20 = 690 of its 740.
    Object& purses = AddRow(bar, "Purses", At(kMidRight, {-108, 2}, {740, kControlHeight}), 20, Align::End);
    const Purse money = AddPurse(purses, "BtnAddMoney", 250, "item_money", kBone);
    const Purse gold = AddPurse(purses, "BtnAddGold", 204, "item_gold", kGold);
    const Purse plays = AddPurse(purses, "BtnRemainPlay", 196, "item_plays", kBone);
    bar.m_btnAddMoney = money.button;
    bar.txtMoney = money.amount;
    bar.m_btnAddGold = gold.button;
    bar.txtGold = gold.amount;
    bar.m_btnRemainPlay = plays.button;
    bar.txtRemainPlay = plays.amount;
    return bar;
}

}  // namespace

MenuFrame AddMenuFrame(Object& scene) {
    Object& canvas = AddCanvas(scene, "Canvas");
    auto& navigator = canvas.Add<UIManager>();
    Object& screens = AddGroup(canvas, "Screens");
    // Added between the screens and the overlays, so it darkens the first and leaves the dialogs
    // and the top bar bright.
    navigator.backBlack = AddShade(canvas, "BackBlack").object();
    Object& overlays = AddGroup(canvas, "Overlays", Fill(0, kTopBarHeight, 0, 0));
    navigator.barUI = AddTopBar(canvas);
    // Over the hints too: the daily reward may fall due while one of them blocks the rest of the screen.
    Object& prompts = AddCanvas(canvas, "Prompts", kHintOrder + 1);
    // Added after the prompts and yet below them, because their canvas has an order of its own.
    navigator.nonPlayTutorialCanvas = AddGroup(canvas, "Hints");
    return {navigator, screens, overlays, prompts, *navigator.nonPlayTutorialCanvas};
}

MenuScreen AddMenuScreen(const MenuFrame& frame, std::string name, std::string titleKey, const std::string& icon) {
    constexpr float kHeadingHeight = 64;
    constexpr float kGap = 8;
    Object& root = AddGroup(frame.screens, std::move(name), Fill(0, kTopBarHeight, 0, 0));
    root.SetActive(false);
    // The root stops short of the top bar, so the picture reaches back up by the same height to
    // cover the whole display.
    AddPicture(root, "Backdrop", Fill(0, -kTopBarHeight, 0, 0), Sprite("art/title"), Picture::Fit::Cover,
               Rgb(0x4A505E));

    // Heading, gap and body make a block of 64 + 8 + 548 = 620 around the middle. The heading is
    // centred (620 - 64) / 2 = 278 above it and spans 246 to 310; the body is centred 36 below it
    // and spans -310 to 238, which leaves the gap of 8.
    const float height = kHeadingHeight + kGap + kScreenBodySize.y;
    Object& heading =
        AddGroup(root, "Heading", At(kCentre, {0, (height - kHeadingHeight) / 2}, {kScreenBodySize.x, kHeadingHeight}));
    AddIcon(heading, "Icon", At(kMidLeft, {4, 0}, {44, 44}), icon, kEmber);
    SetLanguage1& title = AddText(heading, "TxtTitle", At(kMidLeft, {60, 0}, {360, kHeadingHeight}),
                                  std::move(titleKey), kTitle.Sized(46).Left());
    Object& body = AddGroup(root, "Body", At(kCentre, {0, (kScreenBodySize.y - height) / 2}, kScreenBodySize));
    return {root, heading, body, title};
}

}  // namespace dusk
