/*
 * Builds the title screen and the options dialog out of kit controls, and stores those controls in
 * the fields of MainUI and OptionUI1, the components they are made for. The title screen is filled
 * in a fixed order: the column, the social row, then the hints, which point at buttons of the
 * column. The finished roots go to the navigator. AddOptionsDialog needs no menu frame, only a
 * parent and a function that adds the component, so the same dialog can be hung elsewhere.
 */
#include "content/screens/menus/MainScreen.h"

#include "content/screens/kit/Dialogs.h"
#include "content/screens/kit/Hints.h"
#include "menus/MainUI.h"
#include "menus/OptionUI1.h"
#include "menus/UIManager.h"
#include "shell/Http1.h"

namespace dusk {
namespace {

using namespace ui;
using UI1::ButtonBasic1;

constexpr float kColumnWidth = 440;
const Vec2 kSmallButton{184, 68};

// A locked button tells only why; this one also tells what it is.
void NameTheLock(ButtonBasic1& button) {
    // The cover, its Reason and the Icon within are looked up on a finished button, so this has to
    // follow AddButton and use the names given there.
    Object& cover = button.m_imgLocked1->object();
    AddText(cover, "TxtName", AlongTop(40, 4), "label_endless_mode", kHeading.Tinted(kWhite));
    // Name and reason share the 78 of the button's height exactly: 4 + 40 from the top, 26 + 8
    // from the bottom.
    SetBox(cover.Child("Reason"), AlongBottom(26, 8));
    SetBox(cover.Child("Reason/Icon"), Sized(20, 20));
    button.m_txtUnlock1->text1().style.size = 19;
    button.SetUnlockLabel("label_unlock_at");
}

void AddMainColumn(MainUI& screen) {
    // The screen reaches up behind the top bar, so the column sits 76 / 2 = 38 lower to be centred
    // in the room that is left.
    Object& column = AddGroup(screen, "Column", At(kMidLeft, {56, -kTopBarHeight / 2}, {kColumnWidth, 580}));
    AddPicture(column, "Logo", At(kTop, {0, 10}, {512, 200}), Sprite("ui/logo"));
    // Offsets run down from the top of the column with gaps of 12: this button ends at 206 + 104 =
    // 310 and the next begins at 322, ends at 400, and the pair below begins at 412. A change of
    // one height moves all that follow.
    screen.m_btnPlay = AddButton(column, "BtnPlay", At(kTop, {0, -206}, {kColumnWidth, 104}), "button_play",
                                 {.tone = Tone::Ember, .icon = "battle", .textSize = 58});
    screen.m_btnEndless = AddButton(column, "BtnEndless", At(kTop, {0, -322}, {kColumnWidth, 78}), "label_endless_mode",
                                    {.icon = "infinity"});
    NameTheLock(*screen.m_btnEndless);

    // Each half is 440 / 2 - 6 = 214 wide, which leaves 12 between the two.
    const Vec2 half{kColumnWidth / 2 - 6, 72};
    screen.m_btnShop =
        AddButton(column, "BtnShop", At(kTopLeft, {0, -412}, half), "button_shop", {.icon = "cart", .textSize = 32});
    screen.m_btnEquipment = AddButton(column, "BtnEquipment", At(kTopRight, {0, -412}, half), "button_equipment",
                                      {.icon = "equipment", .textSize = 32});

    Object& quality = AddGroup(column, "Quality", AlongBottom(56, 12));
    AddText(quality, "TxtLabel", AlongLeft(180, 4), "label_graphics_quality", kHeading.Sized(26).Left());
    AddText(quality, "TxtLow", AlongRight(56, 186), "label_low1", kHeading.Sized(24).Tinted(kAsh).Right());
    AddText(quality, "TxtHigh", AlongRight(56), "label_high1", kHeading.Sized(24).Tinted(kAsh).Left());
    // Measured from the right, the high label takes 0 to 56, the slider 62 to 180 and the low
    // label 186 to 242.
    screen.m_sliderGraphicsQuality = AddSlider(quality, "SliderQuality", AlongRight(118, 62), 1);
}

// Its parts are placed by hand, since they move when the promise of gold goes.
ButtonBasic1& AddShareButton(Object& row) {
    // The icon and the label are raised by this much to leave room for the amount, centred 15
    // below the middle.
    constexpr float kLift = 11;
    Object& face = AddSkin(row, "BtnShare", Sized(kSmallButton.x, kSmallButton.y), kDarkButtonSkin).object();
    face.Add<Button>();
    auto& button = face.Add<ButtonBasic1>();
    AddIcon(face, "Image", At(kCentre, {-36, kLift}, {26, 26}), "share");
    button.m_label1 =
        AddText(face, "TxtLabel", At(kCentre, {30, kLift}, {90, 34}), "button_share", kHeading.Sized(26).Left());
    AddAmount(face, "txtAddGold", At(kCentre, {0, -15}, {120, 24}), "item_gold", kNumber.Sized(22).Tinted(kGold)).text =
        "+30";
    return button;
}

void AddSocialRow(MainUI& screen) {
    const Box box = Sized(kSmallButton.x, kSmallButton.y);
    Object& row = AddRow(screen, "Social", At(kBottomRight, {-24, 24}, {600, kSmallButton.y}), 12, Align::End);
    screen.m_btnRanking = AddButton(row, "BtnRanking", Sized(210, kSmallButton.y), "button_score_ranking",
                                    {.icon = "trophy", .textSize = 26});
    screen.m_btnShare = AddShareButton(row);
    screen.m_btnRate = AddButton(row, "BtnRate", box, "button_rate", {.icon = "star", .textSize = 26});
}

// Shared by the sliders, the language list and the sign-in button, so that they line up. In a row
// of 740 it begins at 740 - 14 - 380 = 346, clear of the name, which ends at 68 + 264 = 332.
const Box kOptionControl = At(kMidRight, {-14, 0}, {380, 56});

// The key serves as the name of the row and as its text, so it may be moved from only at its last
// use.
Object& AddOptionRow(Object& rows, std::string key, const std::string& icon) {
    Object& row = AddInset(rows, key, Sized(740, 68));
    AddIcon(row, "Icon", At(kMidLeft, {18, 0}, {34, 34}), icon, kEmber);
    AddText(row, "TxtName", AlongLeft(264, 68).Inset(0, 8), std::move(key), kHeading.Sized(30).Left());
    return row;
}

Button& AddSignInButton(Object& row) {
    const Picture& face = AddSkin(row, "BtnGPGS", kOptionControl, kDarkButtonSkin);
    // Both lamps fill this one box. The second lies over the first and hides it for as long as
    // both show.
    const Box lamp = At(kMidRight, {-20, 0}, {20, 20});
    AddWash(face, "ImgFrame", lamp, "ui/disc", kCash);
    AddWash(face, "ImgFrame2", lamp, "ui/disc", kBlood);
    AddText(face, "TxtLabel", Fill(18, 4, 52, 4), "button_disconnected", kStrong.Left());
    return face.object().Add<Button>();
}

// A button that gives no sign of being one.
class QuietButton : public Button {
public:
    // The same default look in every state, so pointing at it or pressing it changes nothing on
    // the screen.
    Look CurrentLook() const override { return {}; }
};

}  // namespace

void AddMainScreen(const MenuFrame& frame) {
    auto& screen = AddGroup(frame.screens, "MainUI").Add<MainUI>();
    AddPicture(screen, "KeyArt", Fill(), Sprite("art/title"), Picture::Fit::Cover);
    AddWash(screen, "Dusk", AlongLeft(820), "ui/gradient_left", Faded(kInk, 0.7f));
    AddMainColumn(screen);
    AddSocialRow(screen);

    // Each hint takes a reference to its button, so the column must be complete by now.
    screen.m_tutorialUI1 = AddHint(frame.hints, "HintEnterShop", "enter_shop", *screen.m_btnShop);
    screen.m_tutorialUI2 = AddHint(frame.hints, "HintFight", "fight_zombies_for_survival", *screen.m_btnPlay);
    frame.navigator.mainUI = screen.object();
}

void AddOptions(const MenuFrame& frame) {
    // It captures nothing, and so converts to the plain function pointer that AddOptionsDialog
    // takes.
    const auto addRules = [](Object& root) -> OptionUI1& { return root.Add<OptionUI1>(); };
    frame.navigator.optionUI = AddOptionsDialog(frame.overlays, addRules).object();
}

OptionUI1& AddOptionsDialog(Object& parent, OptionUI1& (*addRules)(Object& root)) {
    const Dialog dialog = AddDialog(parent, "OptionUI", {800, 596}, "options_title");
    dialog.root.SetActive(false);
    // Without the cross, the dialog is left to be ended by Confirm and Cancel.
    dialog.cross.object().SetActive(false);
    // Already on the root when addRules puts the options component beside it.
    dialog.root.Add<Http1>();
    OptionUI1& options = addRules(dialog.root);

    // Five rows of 68 and four gaps of 10 take 380. The 116 kept free below hold the buttons,
    // which reach up to 28 + 68 = 96. A sixth row needs a higher dialog.
    Object& rows = AddColumn(dialog.body, "Rows", Fill(30, 20, 30, 116), 10);
    const auto addLevel = [&](std::string name, std::string key, const std::string& icon) -> Slider& {
        return AddSlider(AddOptionRow(rows, std::move(key), icon), std::move(name), kOptionControl, 100);
    };
    options.m_sliderMusic = addLevel("SliderMusic", "label_music_volume", "music");
    options.m_sliderFX = addLevel("SliderFX", "label_fx_volume", "speaker");
    options.m_sliderSensitivity1 = addLevel("SliderSensitivity", "label_sensitivity1", "aim_point");
    options.m_dropLanguage = AddDropdown(AddOptionRow(rows, "label_language", "globe"), "DropLanguage", kOptionControl,
                                         {"English", "한국어"});

    Object& signIn = AddOptionRow(rows, "label_gpgs1", "trophy");
    options.btnGPGS = AddSignInButton(signIn);
    // AddOptionRow made this caption as TxtName, so it has to be found by that name before it gets
    // its new one. It then becomes a button of its own, next to the one that shows the state.
    Object& caption = signIn.Child("TxtName");
    caption.name = "TxtGPGS";
    options.m_txtGPGSButton = caption.Add<QuietButton>();

    options.btnPrivacyPolicy = AddButton(dialog.body, "BtnPrivacyPolicy", At(kBottomLeft, {30, 32}, {230, 60}),
                                         "button_privacy_policy", {.icon = "info", .textSize = 24})
                                   .m_button;
    options.m_btnConfirm = AddButton(dialog.body, "BtnConfirm", At(kBottomRight, {-242, 28}, {200, 68}),
                                     "button_confirm", {.tone = Tone::Ember});
    options.m_btnCancel = AddButton(dialog.body, "BtnCancel", At(kBottomRight, {-30, 28}, {200, 68}), "button_cancel");
    return options;
}

}  // namespace dusk
