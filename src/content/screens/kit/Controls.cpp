/*
 * Assembles buttons, sliders, switches, lists, fields and tabs from the basic builders. Each
 * function makes the parts, then stores them in the fields of the component that runs the control,
 * so that component must have its parts before its state is set. Children added later lie over
 * earlier ones, which is why the order of the calls matters: face, caption, then lock. Much of the
 * text room is worked out once from the numbers in the box, so a control resized afterwards keeps
 * its old limits.
 */
#include "content/screens/kit/Controls.h"

namespace dusk::ui {
namespace {

using UI1::ButtonBasic1;

constexpr float kButtonPadding = 14;
constexpr float kIconGap = 10;

// Anything that is neither Dark nor Ember gets the gold skin, so a new tone needs its own case
// here.
const Skin& SkinOf(Tone tone) {
    if (tone == Tone::Dark) return kDarkButtonSkin;
    return tone == Tone::Ember ? kEmberButtonSkin : kGoldButtonSkin;
}

// A hidden skin over the whole of its parent, which a row leaves where it is.
Picture& AddCover(Parent parent, std::string name, const Skin& skin, Color tint = kWhite) {
    Picture& cover = AddSkin(parent, std::move(name), Fill(), skin, tint);
    // AddCaption puts a Stack on the button or tab itself. Without this the covers would be lined
    // up beside the icon and caption instead of lying under or over them.
    cover.widget().ignoresLayout = true;
    cover.object().SetActive(false);
    return cover;
}

// The face and the disabled look. What the button shows goes on next, and the lock last.
ButtonBasic1& AddButtonFace(Parent parent, std::string name, const Box& box, Tone tone) {
    const Color tint = tone == Tone::Gold ? Rgb(0xDDC08A) : kWhite;  // deep enough for light lettering
    Object& object = AddSkin(parent, std::move(name), box, SkinOf(tone), tint).object();
    auto& press = object.Add<Button>();
    auto& button = object.Add<ButtonBasic1>();
    button.m_button = press;
    // Made before the caption, so the disabled look lies behind the text, which stays readable.
    button.m_imgDisabled1 = AddCover(object, "ImgDisabled", kDarkButtonSkin);
    return button;
}

void AddLock(ButtonBasic1& button) {
    Picture& cover = AddCover(button, "ImgLocked", kDarkButtonSkin);
    // A button that cannot be pressed is dimmed as a whole; the reason must still be easy to read.
    const Color bright{1.6f, 1.55f, 1.45f, 1};
    Object& row = AddRow(cover, "Reason", Fill(), kIconGap);
    AddIcon(row, "Icon", Sized(28, 28), "lock", bright);

    // What the icon, its gap and the padding leave for the reason: a 190 x 84 button has 190 - 66
    // = 124 by 72.
    const Vec2 room = button.object().Require<Widget>().size - Vec2(28 + kIconGap + 2 * kButtonPadding, 12);
    button.m_imgLocked1 = cover;
    // A button 66 wide or less, or one whose width comes from its parent, shows the lock icon
    // alone. The cover is already stored, but m_txtUnlock1 is not set, so code that writes the
    // reason must allow for that.
    if (room.x <= 0) return;
    button.m_txtUnlock1 = AddText(row, "TxtUnlock", Sized(0, room.y), "", kStrong.Sized(22).Tinted(bright));
    button.m_txtUnlock1->text1().hugWidth = room.x;
}

// Centres an icon and a caption side by side on the object itself. `room` is all that they may take.
SetLanguage1* AddCaption(Object& holder, Vec2 room, std::string key, const std::string& icon, float textSize) {
    auto& row = holder.Add<Stack>();
    row.align = Align::Centre;
    row.spacing = kIconGap;
    // An icon alone is sized from the height: room of 60 gives 38.4. There is no caption to give
    // back, so callers must check for null.
    if (key.empty() && !icon.empty()) {
        AddIcon(holder, "Icon", Sized(room.y * 0.64f, room.y * 0.64f), icon);
        return nullptr;
    }
    if (!icon.empty()) {
        const float side = textSize * 1.05f;
        AddIcon(holder, "Icon", Sized(side, side), icon);
        // The icon takes its share first. At a text size of 36 it is 37.8 wide, so with the gap
        // the caption loses 47.8.
        room.x -= side + kIconGap;
    }
    SetLanguage1& caption = AddText(holder, "TxtLabel", Sized(0, room.y), std::move(key), kHeading.Sized(textSize));
    caption.text1().hugWidth = room.x;
    caption.text1().style.shrinkTo = 0.5f;
    return &caption;
}

Button& AddSwitchSide(Parent parent, std::string name, bool on) {
    // The knob is as wide as the switch is high, so the switch needs a fixed height; one that
    // stretches would give a wrong size here. At 48 high the track is inset to 34, and the knob
    // stands out 7 above and below it.
    const float side = parent.object.Require<Widget>().size.y;
    Picture& track = AddSkin(parent, std::move(name), Fill().Inset(0, 7), kPillSkin, on ? kEmber : Rgb(0x3A3F48));
    // The knob also overhangs its end of the track by 4: the right end when on, the left when off.
    AddPicture(track, "Knob", At(on ? kMidRight : kMidLeft, {on ? 4 : -4, 0}, Vec2(side)), Sprite("ui/knob"),
               Picture::Fit::Contain, on ? kWhite : kAsh);
    return track.object().Add<Button>();
}

Picture& AddArc(Parent parent, std::string name) {
    Picture& arc = AddWash(parent, std::move(name), Fill(), "ui/ring", kEmber);
    arc.fill = Picture::Fill::Radial;
    return arc;
}

UI1::TabItem1& AddTab(Parent strip, const Box& box, const Tab& tab) {
    Object& object = AddGroup(strip, tab.key, box);
    object.Add<Button>().pressedScale = 1;
    auto& item = object.Add<UI1::TabItem1>();
    item.m_imgDeselected = AddCover(object, "ImgDeselected", kCardSkin);
    item.m_imgSelected = AddCover(object, "ImgSelected", kDarkButtonSkin);
    // The glow and the line are children of the selected cover, so they show and hide along with
    // it.
    AddWash(*item.m_imgSelected, "Glow", Fill(10, 12, 10, 4), "ui/gradient_down", Faded(kEmber, 0.55f));
    AddColor(*item.m_imgSelected, "Line", AlongBottom(4, 2).Inset(10, 0), kEmber);
    item.m_body = tab.page;
    // Comes last, because it needs both covers and the page in place to put the tab into its
    // unselected state.
    item.set_selected(false);
    return item;
}

}  // namespace

ButtonBasic1& AddButton(Parent parent, std::string name, const Box& box, std::string key, const ButtonLook& look) {
    ButtonBasic1& button = AddButtonFace(parent, std::move(name), box, look.tone);
    // Half the height, held between 22 and 44: a 72 high button gets 36, a 40 high one 22 and a
    // 100 high one 44.
    const float textSize = look.textSize > 0 ? look.textSize : std::clamp(box.size.y * 0.5f, 22.0f, 44.0f);
    // Equal anchors mean that size.x is a real width. Otherwise it is a difference from the
    // parent's, so the caption is allowed twelve times its text size.
    const bool hasFixedWidth = box.anchorMin.x == box.anchorMax.x;
    const Vec2 room{hasFixedWidth ? box.size.x - 2 * kButtonPadding : textSize * 12, box.size.y - 12};
    button.m_label1 = AddCaption(button.object(), room, std::move(key), look.icon, textSize);
    // An icon button has no m_label1, hence the check.
    if (button.m_label1 && look.tone == Tone::Gold) button.m_label1->text1().outline = 1.2f;
    AddLock(button);
    return button;
}

ButtonBasic1& AddPriceButton(Parent parent, std::string name, const Box& box, std::string key, Currency currency,
                             Tone tone) {
    constexpr float kTagHeight = 36;
    constexpr float kRim = 8;
    ButtonBasic1& button = AddButtonFace(parent, std::move(name), box, tone);
    // With a caption the price is a band 36 high, 8 above the bottom edge. Without one it fills
    // the button up to an 8 wide rim.
    const Box tagBox = key.empty() ? Fill(kRim) : AlongBottom(kTagHeight, kRim).Inset(kRim, 0);
    const Picture& tag = AddSkin(button, "Price", tagBox, kRoundedSkin, Faded(kInk, 0.82f));

    const bool isGold = currency == Currency::Gold;
    button.m_btnVal1 = button.object().Add<UI1::ButtonVal1>();
    button.m_btnVal1->m_textVal1 =
        AddAmount(tag, "Amount", Sized(box.size.x - 4 * kRim, kTagHeight), isGold ? "item_gold" : "item_money",
                  kNumber.Sized(29).Tinted(isGold ? kGold : kBone));

    // The bottom margin of 36 + 8 = 44 keeps the caption clear of the price band; an 84 high
    // button leaves it 84 - 5 - 44 = 35. The label is made for an empty key too, so m_label1 is
    // set on every price button.
    const Box captionBox = Fill(kButtonPadding, 5, kButtonPadding, kTagHeight + kRim);
    button.m_label1 = AddText(button, "TxtLabel", captionBox, std::move(key), kHeading.Sized(28));
    if (tone == Tone::Gold) button.m_label1->text1().outline = 1.2f;
    AddLock(button);
    return button;
}

Button& AddRoundButton(Parent parent, std::string name, const Box& box, const std::string& icon) {
    const Picture& disc = AddPicture(parent, std::move(name), box, Sprite("ui/hud_button"));
    // Anchored by shares, so the icon takes 54% of the disc at any size.
    AddIcon(disc, "Icon", Span(Vec2(0.23f), Vec2(0.77f)), icon);
    auto& button = disc.object().Add<Button>();
    button.pressedScale = 0.92f;
    return button;
}

Slider& AddBar(Parent parent, std::string name, const Box& box, Color color, bool hasTrack) {
    Picture& track = AddSkin(parent, std::move(name), box, kTrackSkin);
    // Turns off the picture, not its object, so the slider and the fill beneath it go on working
    // without a track.
    track.SetEnabled(hasTrack);
    auto& bar = track.object().Add<Slider>();
    // The fill has an area of its own, 2 units inside the track, so a full bar still leaves a rim.
    bar.fill = AddSkin(AddGroup(track, "FillArea", Fill(2)), "Fill", Fill(), kFillSkin, color).widget();
    return bar;
}

Slider& AddSlider(Parent parent, std::string name, const Box& box, float maximum) {
    constexpr float kKnob = 44;
    auto& slider = AddGroup(parent, std::move(name), box).Add<Slider>();
    // Shorter than the box by one knob, so that the knob, centred on either end, stays within it.
    // A 300 wide slider has a rail from 22 to 278.
    const Box rail{kMidLeft, kMidRight, kCentre, {}, {-kKnob, 16}};
    const Picture& track = AddSkin(slider, "Track", rail, kTrackSkin);
    slider.fill = AddSkin(track, "Fill", Fill().Inset(0, 2), kFillSkin, kEmber).widget();
    slider.handle = AddPicture(track, "Handle", Sized(kKnob, kKnob), Sprite("ui/knob")).widget();
    slider.wholeNumbers = true;
    slider.SetMaximum(maximum);
    return slider;
}

Toggle& AddToggle(Parent parent, std::string name, const Box& box) {
    auto& toggle = AddInset(parent, std::move(name), box).Add<Toggle>();
    AddSkin(toggle, "Frame", Fill(), kFrameSkin, Faded(kAsh, 0.6f));
    toggle.mark = AddIcon(toggle, "Mark", Fill(7), "check", kEmber).object();
    return toggle;
}

ImageToggle1& AddSwitch(Parent parent, std::string name, const Box& box) {
    auto& toggle = AddGroup(parent, std::move(name), box).Add<ImageToggle1>();
    toggle.btnSliderOn = AddSwitchSide(toggle, "BtnSliderOn", true);
    toggle.btnSliderOff = AddSwitchSide(toggle, "BtnSliderOff", false);
    // Both sides fill the same box, so the state is set once both are stored, to leave just the
    // off side showing.
    toggle.set_isON(false);
    return toggle;
}

Dropdown& AddDropdown(Parent parent, std::string name, const Box& box, const std::vector<std::string>& options) {
    constexpr float kRowHeight = 56;
    constexpr float kRim = 6;
    auto& dropdown = AddSkin(parent, std::move(name), box, kDarkButtonSkin).object().Add<Dropdown>();
    dropdown.pressedScale = 1;
    dropdown.caption = AddLabel(dropdown, "Caption", Fill(18, 4, 52, 4), "", kStrong.Left());
    AddIcon(dropdown, "Arrow", At(kMidRight, {-16, 0}, {28, 28}), "dropdown", kEmber);

    // A canvas with its own order lets the open list lie over widgets that come after the
    // dropdown.
    Object& list = AddCanvas(dropdown, "List", kPopupOrder - 1);
    // As wide as the dropdown and hanging 2 below it. Four options make it 4 * 56 + 2 * 6 = 236
    // high.
    SetBox(list, {kBottomLeft, kBottomRight, kTop, {0, -2}, {0, kRowHeight * float(options.size()) + 2 * kRim}});
    list.SetActive(false);
    dropdown.list = list;
    // An unseen button reaching 10000 units past every edge, so a press elsewhere closes the list.
    // It must be added before the sheet, or it would lie over the options and take their presses.
    AddGroup(list, "Outside", Fill(-10000)).Add<Button>().onClick.Add({&dropdown, &Dropdown::CloseList});
    AddSkin(list, "Shadow", Fill(), kShadowSkin);
    const Picture& sheet = AddSkin(list, "Options", Fill(), kDarkButtonSkin);

    float top = kRim;
    for (const std::string& option : options) {
        auto& row = AddGroup(sheet, option, AlongTop(kRowHeight, top).Inset(kRim, 0)).Add<Button>();
        const Picture& mark = AddSkin(row, "Chosen", Fill(), kRoundedSkin, Faded(kEmber, 0.3f));
        AddIcon(mark, "Check", At(kMidRight, {-12, 0}, {24, 24}), "check", kEmber);
        AddLabel(row, "Text", Fill(12, 4, 44, 4), option, kStrong.Left());
        // The dropdown is given the row to press and the mark to show for each option. Rows start
        // at 6, 62, 118 and so on.
        dropdown.AddOption(option, row, mark.object());
        top += kRowHeight;
    }
    return dropdown;
}

TextField& AddTextField(Parent parent, std::string name, const Box& box, std::string placeholderKey) {
    auto& field = AddInset(parent, std::move(name), box).Add<TextField>();
    AddSkin(field, "Frame", Fill(), kFrameSkin, Faded(kAsh, 0.6f));
    // The placeholder and the typed text share this box, so one appears exactly where the other
    // was.
    const Box line = Fill().Inset(16, 4);
    field.placeholder =
        AddText(field, "Placeholder", line, std::move(placeholderKey), kBody.Left().Tinted(Faded(kAsh, 0.7f))).object();
    field.label = AddLabel(field, "Text", line, "", kStrong.Sized(28).Left());
    field.label->style.shrinkTo = 0.4f;
    // A child of the label, so its position is measured from the left edge of the text.
    field.caret = AddColor(*field.label, "Caret", At(kMidLeft, {}, {2, 30}), kEmber).widget();
    return field;
}

ProgressCircular1& AddSpinner(Parent parent, std::string name, const Box& ring) {
    auto& spinner = AddGroup(parent, std::move(name)).Add<ProgressCircular1>();
    // The shade goes in first to lie beneath the ring, and it also stops touches while the spinner
    // shows.
    spinner.m_imageBack = AddShade(spinner, "ImageBack", 0.55f);
    const Picture& groove = AddWash(spinner, "Ring", ring, "ui/ring", Faded(kBone, 0.14f));
    spinner.m_imageProgress1 = AddArc(groove, "ImageProgress1");
    spinner.m_imageProgress2 = AddArc(groove, "ImageProgress2");
    return spinner;
}

UI1::Tabs1& AddTabs(Parent parent, std::string name, const Box& box, const std::vector<Tab>& tabs) {
    auto& strip = AddGroup(parent, std::move(name), box).Add<UI1::Tabs1>();
    const float share = 1 / float(tabs.size());
    const bool hasFixedWidth = box.anchorMin.x == box.anchorMax.x;
    // A tab's share of the width less three paddings: four tabs in a 1000 wide box have 250 - 42 =
    // 208 each for icon and caption. A stretched box has no known width, so 220 is used.
    const Vec2 room{hasFixedWidth ? box.size.x * share - 3 * kButtonPadding : 220, box.size.y - 12};
    for (const Tab& tab : tabs) {
        // The number of tabs already stored gives the position: with four they start at 0, 0.25,
        // 0.5 and 0.75. Each must therefore be stored before the next is placed.
        const float from = share * float(strip.m_tabItems.size());
        UI1::TabItem1& item = AddTab(strip, Span({from, 0}, {from + share, 1}).Inset(3, 0), tab);
        // Goes on after AddTab has made the covers, so the caption lies over whichever one is
        // showing.
        AddCaption(item.object(), room, tab.key, tab.icon, 30);
        strip.m_tabItems.emplace_back(item);
    }
    return strip;
}

}  // namespace dusk::ui
