// Every shared builder on one screen. Set DUSKHOLD_GALLERY to a folder to keep the screenshots.

#include <fmt/core.h>

#include "content/screens/kit/Controls.h"
#include "content/screens/kit/Dialogs.h"
#include "content/screens/kit/Hints.h"
#include "content/screens/kit/Lists.h"
#include "data/text/LanguageData1.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Inspector.h"
#include "support/EngineTest.h"

namespace dusk {
namespace {

using namespace ui;

// Object names given here serve as lookup keys. The test finds "Disabled" and "Locked" through
// Descendant, and BuildGallery hangs the hint on "Cash", so a rename has to be made in both
// places.
void AddButtons(Object& screen) {
    Object& row = AddRow(screen, "Buttons", AlongTop(84, 84).Inset(20, 0), 10, Align::Start);
    AddButton(row, "Play", Sized(170, 72), "button_play", {.tone = Tone::Ember, .icon = "battle"});
    AddButton(row, "Reward", Sized(170, 72), "button_x2_reward", {.tone = Tone::Gold, .icon = "advert"})
        .m_label1->m_vals = {"2"};
    AddButton(row, "Disabled", Sized(130, 72), "button_upgrade", {.tone = Tone::Ember});
    AddButton(row, "Locked", Sized(190, 72), "button_endless_mode").m_txtUnlock1->m_vals = {"2"};
    AddButton(row, "Options", Sized(72, 72), "", {.icon = "gear"});
    AddPriceButton(row, "Cash", Sized(170, 84), "button_buy", Currency::Money, Tone::Ember)
        .m_btnVal1->SetIntVal(125000);
    AddPriceButton(row, "Gold", Sized(170, 84), "button_buy", Currency::Gold, Tone::Gold).m_btnVal1->SetIntVal(45);
    AddRoundButton(row, "Fire", Sized(84, 84), "fire");
}

void AddValues(Object& screen) {
    Object& panel = AddPanel(screen, "Values", At(kBottomRight, {-20, 20}, {460, 290}));
    AddText(panel, "Volume", At(kTopLeft, {24, -16}, {150, 48}), "label_music_volume", kBody.Left());
    AddSlider(panel, "Slider", At(kTopRight, {-16, -16}, {270, 48}), 100).SetValue(70);
    AddAmount(panel, "Money", At(kTopLeft, {24, -68}, {150, 40}), "item_money", kNumber.Left()).text = "15,000";
    AddBar(panel, "Bar", At(kTopRight, {-38, -79}, {226, 18}), kSteel).SetValue(0.4f);
    AddDropdown(panel, "Language", At(kTopLeft, {24, -124}, {200, 56}), {"English", "한국어"});
    AddToggle(panel, "Toggle", At(kTopLeft, {250, -128}, {48, 48})).SetOn(true);
    AddSwitch(panel, "Switch", At(kTopLeft, {330, -128}, {96, 48})).set_isON(true);
    AddTextField(panel, "Code", At(kBottomLeft, {24, 28}, {300, 56}), "label_wrong_code");
    auto& spinner = AddSpinner(panel, "Spinner", At(kBottomRight, {-40, 24}, {64, 64}));
    spinner.m_autoStart = true;
    spinner.m_isBackScreen = false;
}

// Puts every builder on one canvas, apart from the popups, which are added to the scene itself.
// The lists and the strip stay empty here, because the test fills them once the scene is built.
void BuildGallery(Object& scene) {
    Object& screen = AddCanvas(scene, "Screen");
    AddColor(screen, "Backdrop", Fill(), Rgb(0x1B2029));
    AddTabs(screen, "Tabs", AlongTop(60, 14).Inset(17, 0),
            {{"weapons1", "equipment"}, {"member1", "squad"}, {"items1", "grenade"}, {"gold1", "item_gold"}});
    AddButtons(screen);
    AddHorizontalList(screen, "Cards", AlongTop(212, 180).Inset(10, 0), CardItem({.size = {210, 180}, .stars = 3}));
    AddVerticalList(screen, "Rows", At(kBottomLeft, {10, 20}, {492, 300}),
                    RowItem({.size = {460, 80}, .stars = 1, .iconWidth = 72, .icon2Width = 120}));
    AddButtonStrip(screen, "Strip", At(kBottom, {10, 20}, {280, 300}), {240, 268}, "button_equip", "close");
    AddValues(screen);
    // The target is looked up on the spot, so AddButtons has to have created "Cash" before this
    // line runs.
    AddHint(screen, "Hint", "equip_gun_to_squads1", screen.Descendant("Cash"));
    AddPopups(scene);
}

// Fills either kind of list with the same seven guns, then gives the first five a different state
// each, so one picture shows the item's variants side by side. The fixed indexes below rely on at
// least five guns being in the loop. The test passes 0 for "Cards" and 1 for "Rows".
void FillList(UI1::GripSlide1& list, int direction) {
    list.Init(0, direction);
    for (const char* gun : {"smg", "revolver", "carbine", "rpg", "minigun", "HMG", "QK"}) {
        const ImagePtr picture = Sprite(std::string("weapons/") + gun);
        // A nonzero direction puts the armor icon in the first picture slot and keeps the gun in
        // the second. With 0 the gun fills both.
        list.AddItem(gun, {}, direction ? Sprite("icons/item_armor") : picture, {}, picture, "label_basic_weapon");
    }
    list.SelectUniqueItem(0);
    list.items[0]->set_progress(direction ? 2 : 3);
    list.items[1]->set_Equiped(true);
    list.items[2]->set_Locked(true);
    list.items[3]->set_BoughtImage(true);
    list.items[4]->set_BoughtText("2");
    list.items[4]->SetItem1("", {}, Sprite("icons/pack_gold_7"), "gold1", "label_free");
}

// The parameter holds width, height and language. The size goes to the engine at construction,
// while the language is selected at the start of the test body. Each Look call then checks and
// optionally photographs whatever state the test has just set up.
class GalleryTest : public EngineTest, public testing::WithParamInterface<std::tuple<int, int, int>> {
protected:
    GalleryTest() : EngineTest({.width = std::get<0>(GetParam()), .height = std::get<1>(GetParam())}) {}

    void Look(const std::string& view) {
        // Lets the scene run for a while first, so that the check and the screenshot see the same
        // later state and not the first frame.
        host.Run(0.7f);
        for (const inspector::Shown& shown : inspector::ListShown())
            EXPECT_FALSE(shown.clipped) << shown.object->Path();
        const char* folder = std::getenv("DUSKHOLD_GALLERY");
        // Without the variable getenv returns null, and the test only checks for clipping.
        if (!folder) return;
        // The name holds view, width and language but not height, as in "widgets-1280-" plus the
        // language value. Parameter sets sharing a language therefore need different widths, or
        // the later picture replaces the earlier one.
        host.Screenshot()->SavePng(
            fmt::format("{}/{}-{}-{}.png", folder, view, Screen::width, LanguageData1::currLanguage));
    }
};

TEST_P(GalleryTest, NoTextIsClipped) {
    // Selected before Build, so the builders already run with the language under test.
    LanguageData1::SelectLanguage(std::get<2>(GetParam()));
    const Object& scene = Build(BuildGallery);
    FillList(scene.Descendant("Cards").Require<UI1::GripSlide1>(), 0);
    FillList(scene.Descendant("Rows").Require<UI1::GripSlide1>(), 1);
    auto& strip = scene.Descendant("Strip").Require<GripSlideButton1>();
    strip.Init();
    strip.AddItem({}, Sprite("icons/person"), {}, Sprite("weapons/smg"), "label_recruit");
    // "Disabled" is built like its neighbours and gets its state only here.
    scene.Descendant("Disabled").Require<UI1::ButtonBasic1>().set_isEnabled(false);
    auto& locked = scene.Descendant("Locked").Require<UI1::ButtonBasic1>();
    locked.set_isLocked(false);
    locked.SetUnlockLabel("label_unlock_at");
    Look("widgets");

    scene.Descendant("Hint").Require<TutorialUI>().Init(true);
    Look("hint");
    // Each overlay is put away before the next one opens, so that every view shows one of them
    // over the widgets. The last notice stays open because nothing follows it.
    TutorialUI::HideAll();

    auto& dropdown = scene.Descendant("Language").Require<Dropdown>();
    dropdown.Clicked();
    Look("dropdown");
    dropdown.CloseList();

    using Type = UI1::PopupUI1::ButtonTypeEnum;
    auto& question = MessageManager::popup1();
    question.ShowPopup("label_insufficient_gold1", Type::yes_no);
    Look("question");
    question.CloseUI();
    MessageManager::popup1().ShowPopup("label_rate1_message", "label_rate1_title", Type::confirm, nullptr);
    Look("notice");
}

// The sizes cover three shapes: 1280 by 720 is about 1.78 wide to 1 high, 800 by 600 is 1.33 and
// 2520 by 1080 is 2.33. English runs on the first and Korean on the other two.
INSTANTIATE_TEST_SUITE_P(Screens, GalleryTest,
                         testing::Values(std::tuple(1280, 720, LanguageData1::kEnglish),
                                         std::tuple(800, 600, LanguageData1::kKorean),
                                         std::tuple(2520, 1080, LanguageData1::kKorean)));

}  // namespace
}  // namespace dusk
