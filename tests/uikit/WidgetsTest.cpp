/*
 * Puts kit widgets on a canvas, works them by touches or by their setters, and checks what they
 * show and report. Handlers append short marks to heard, so that one string tells which events
 * came, how often and in what order.
 */
#include "content/screens/kit/Controls.h"
#include "content/screens/kit/Lists.h"
#include "data/text/LanguageData1.h"
#include "support/UiTest.h"

namespace dusk {
namespace {

using namespace ui;
using UI1::GripSlide1;

class WidgetsTest : public UiTest {
protected:
    GripSlide1& AddList(int selectMode, int count) {
        GripSlide1& list =
            AddHorizontalList(canvas, "List", Sized(700, 220), CardItem({.size = {180, 180}, .stars = 3}));
        list.Init(selectMode, GripSlide1::kHorizontal);
        for (int i = 0; i < count; ++i) list.AddItem1("", i, nullptr, "label_grenade");
        // Added after the items, so filling the list leaves no marks. s stands for a selection and
        // c for a click, each followed by the item's index.
        list.onSelect1.Add([this](const auto& item) { heard += "s" + std::to_string(item.index); });
        list.onClick1.Add([this](const auto& item) { heard += "c" + std::to_string(item.index); });
        return list;
    }

    Object& canvas = BuildCanvas([](Object&) {});
    std::string heard;
};

TEST_F(WidgetsTest, ALabelFollowsTheLanguageAndItsValues) {
    SetLanguage1& label = AddText(canvas, "Label", Sized(300, 40), "label_unlock_at");
    label.m_vals = {"7"};
    // A blank text keeps the label's key and only puts m_vals in again.
    label.SetText("  ");
    EXPECT_EQ(label.text1().text, "Unlock at level 7");

    LanguageData1::SelectLanguage(LanguageData1::kKorean);
    // The label is not told of the new language; it follows by the next step, and the 7 moves to
    // where the Korean sentence has it.
    host.Step();
    EXPECT_EQ(label.text1().text, "레벨 7 에서 해제");
}

TEST_F(WidgetsTest, TheLastOfEnabledAndLockedDecides) {
    UI1::ButtonBasic1& button = AddButton(canvas, "Buy", Sized(200, 70), "button_buy");
    button.OnClick([this] { heard += "old"; });
    // Takes the place of the first handler, as "old" is not heard later on.
    button.OnClick([this] { heard += "x"; });
    // Even with false, this call stops the button from taking taps. Enabling it afterwards lets
    // taps through again but leaves the lock picture on.
    button.set_isLocked(false);
    Tap(button.object());
    EXPECT_EQ(heard, "");

    button.set_isEnabled(true);
    Tap(button.object());
    EXPECT_EQ(heard, "x");
    EXPECT_TRUE(button.m_imgLocked1->object().activeSelf());
}

TEST_F(WidgetsTest, OnlyAClickOnASwitchRaisesItsEvent) {
    ImageToggle1& toggle = AddSwitch(canvas, "Switch", Sized(96, 48));
    toggle.onClick.Add([this](bool on) { heard += on ? "+" : "-"; });
    // Raises no event, so the first mark is the "-" of the tap that turns the switch off.
    toggle.set_isON(true);
    Tap(toggle.object());
    Tap(toggle.object());
    EXPECT_EQ(heard, "-+");
}

TEST_F(WidgetsTest, TheSpinnerSplitsItsArcAtTheQuarter) {
    Ref<ProgressCircular1> spinner;
    BuildCanvas([&](Object& root) { spinner = AddSpinner(root); });
    EXPECT_FALSE(spinner->object().activeSelf());
    spinner->StartProgress();
    // About 1.86 seconds. The two pictures then cover 0.05 and 0.7 of the circle, together 0.75.
    host.Run(1.3f / 0.7f);
    EXPECT_EQ(spinner->m_imageProgress1->fillOrigin, 3);
    EXPECT_NEAR(spinner->m_imageProgress1->fillAmount, 0.05f, 0.01f);
    EXPECT_NEAR(spinner->m_imageProgress2->fillAmount, 0.7f, 0.01f);
}

TEST_F(WidgetsTest, AListSelectsOneItemAndForgetsItOnceDestroyed) {
    GripSlide1& list = AddList(GripSlide1::kSelectOne, 3);
    // A selection is reported before its click, and tapping the selected item again reports both
    // once more: s0c0, s2c2, s2c2. Index 3 lies past the last item, so it adds no mark and item 2
    // stays selected.
    for (const int index : {0, 2, 2}) Tap(list.items[index]->object());
    list.SelectUniqueItem(3);
    EXPECT_EQ(heard, "s0c0s2c2s2c2");
    EXPECT_FALSE(list.items[0]->Selected());
    EXPECT_EQ(std::any_cast<int>(list.selectedItem()->m_obj), 2);

    const float width = list.contentRect->size.x;
    list.ResetItems(true);
    // As many items as before, so an equal width shows that the old ones are no longer counted.
    for (int i = 0; i < 3; ++i) list.AddItem1("", i, nullptr, "label_armor");
    // Asked both before and after the step, so that neither the reset nor the frame after it
    // brings an old item back.
    EXPECT_EQ(list.selectedItem(), nullptr);
    host.Step();
    EXPECT_EQ(list.selectedItem(), nullptr);
    EXPECT_EQ(list.contentRect->size.x, width) << "the old items take no room";
}

TEST_F(WidgetsTest, AListOfSeveralTogglesItsItems) {
    GripSlide1& list = AddList(GripSlide1::kSelectSeveral, 3);
    // The second tap on item 0 takes it out again, which leaves item 1 alone.
    for (const int index : {0, 1, 0}) Tap(list.items[index]->object());
    ASSERT_EQ(list.m_selectedItems.size(), 1u);
    EXPECT_EQ(list.selectedItem(), list.items[1]);
}

TEST_F(WidgetsTest, StarsCountInHalves) {
    UI1::GripSlideItem1& item = *AddList(GripSlide1::kSelectOne, 1).items[0];
    // Two steps make a star, so 3 is one full and one half, and 9 is cut to the three stars there
    // are. One item goes through all the values, and the fall from 9 to 4 shows that stars are
    // hidden again. The first entry is spelled as a pair because the element type is deduced from
    // it.
    for (const auto& [progress, stars] : {std::pair(3, "Fh"), {0, ""}, {1, "h"}, {6, "FFF"}, {9, "FFF"}, {4, "FF"}}) {
        item.set_progress(progress);
        std::string shown;
        for (const Object* star : item.m_progress->children()) {
            if (star->activeInHierarchy()) shown += star->Get<Picture>()->image == Sprite("ui/star_full") ? 'F' : 'h';
        }
        EXPECT_EQ(shown, stars) << progress;
    }
}

TEST_F(WidgetsTest, AStripTellsWhichButtonOfWhichItem) {
    GripSlideButton1& strip = AddButtonStrip(canvas, "Strip", Sized(700, 300), {240, 260}, "button_equip", "close");
    strip.Init();
    for (const char* name : {"a", "b"}) strip.AddItem(name, nullptr, {}, nullptr, "label_recruit");
    // The digit is the button and the letter the item. any_cast needs the exact type that was
    // stored, here const char*, and throws on another.
    strip.onClick1.Add(
        [this](const auto& item) { heard += std::string("1") + std::any_cast<const char*>(item.m_obj1); });
    strip.onClick2.Add(
        [this](const auto& item) { heard += std::string("2") + std::any_cast<const char*>(item.m_obj1); });
    Tap(strip.items[1]->m_button1->object());
    Tap(strip.items[0]->m_button2->object());
    EXPECT_EQ(heard, "1b2a");
}

TEST_F(WidgetsTest, TheDefaultTabAppliesOnlyWhenNoneWasChosen) {
    for (const bool isChosenFirst : {false, true}) {
        heard.clear();
        Object& money = AddGroup(canvas, "Money");
        Object& gold = AddGroup(canvas, "Gold");
        UI1::Tabs1& tabs = AddTabs(canvas, "Tabs", Sized(400, 60), {{"cash1", "", &money}, {"gold1", "", &gold}});
        tabs.OnSelected([this](int index, bool isInitial) { heard += std::to_string(index) + (isInitial ? "i" : ""); });
        // Has to come before the step, in which the default tab would be applied. Without it the
        // step adds "0i" and the tap "0"; with it heard gets "1" at once, nothing from the step,
        // and "0" from the tap.
        if (isChosenFirst) tabs.SelectTab(1, false);
        host.Step();
        EXPECT_EQ(gold.activeSelf(), isChosenFirst);

        Tap(tabs.m_tabItems[0]->object());
        EXPECT_EQ(heard, isChosenFirst ? "10" : "0i0");
        EXPECT_TRUE(money.activeSelf() && !gold.activeSelf());
    }
}

}  // namespace
}  // namespace dusk
