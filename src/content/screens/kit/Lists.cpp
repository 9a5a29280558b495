/*
 * Builds the items of scrolling lists and the lists that hold them. CardItem, RowItem and
 * AddButtonStrip wrap a builder in a template, and the list functions store that template as the
 * itemPrefab of a component on the scroll view's own object. The builders make their pictures and
 * texts empty and record them in the item's fields, to be filled later. Marks such as the lock,
 * the badges and the tick start hidden. Child names matter too, because an ItemLook's extras may
 * look parts up by them.
 */
#include "content/screens/kit/Lists.h"

#include "content/screens/kit/Controls.h"

namespace dusk::ui {
namespace {

using UI1::GripSlideItem1;

constexpr float kItemGap = 12;
// Padding around the items of a list, and the length cut from both ends of its scroll bar.
constexpr float kGlowRoom = 10;
constexpr float kRim = 5;
constexpr float kStar = 30;

template <class Part>
Part& Hidden(Part& part) {
    part.object().SetActive(false);
    return part;
}

GripSlideItem1& BeginItem(Object& root, Vec2 size) {
    SetBox(root, Sized(size.x, size.y));
    root.Add<Button>().pressedScale = 0.97f;
    AddSkin(root, "Card", Fill(), kCardSkin, Color(1.25f, 1.25f, 1.3f, 1));
    auto& item = root.Add<GripSlideItem1>();
    // Order matters: the half star is at index 0 and the full one at index 1.
    item.m_progressImages = {Sprite("ui/star_half"), Sprite("ui/star_full")};
    return item;
}

// The unlit stars always show; the group of lit ones lies over them.
Object& AddStars(Parent item, Vec2 point, Vec2 offset, int count) {
    // Both groups take this one box, so a lit star falls exactly on its unlit one. Three stars
    // make it 90 wide.
    const Box box = At(point, offset, {kStar * float(count), kStar});
    Object& unlit = AddGroup(item, "Stars", box);
    Object& lit = AddGroup(item, "Progress", box);
    // Three lit pictures are made whatever the count, but no more than `count` unlit ones. With a
    // count of 1, "Stars" holds Image1 alone while "Progress" still holds Image1 to Image3, the
    // last two lying beyond the box.
    for (int star = 0; star < 3; ++star) {
        const Box place = At(kMidLeft, {kStar * float(star), 0}, Vec2(kStar));
        const std::string name = "Image" + std::to_string(star + 1);
        if (star < count) AddPicture(unlit, name, place, Sprite("ui/star_empty"));
        AddPicture(lit, name, place, nullptr);
    }
    lit.SetActive(false);
    return lit;
}

Picture& AddBadge(Parent item, std::string name, const Box& box, Color color) {
    Picture& badge = AddSkin(item, std::move(name), box, kRoundedSkin, color);
    // At half scale the skin's border of 12 takes 6 a side, so two fit in a badge 22 high, where
    // full ones would need 24.
    badge.imageScale = 0.5f;
    AddText(badge, "Text", Fill().Inset(5, 1), "", kStrong.Sized(17).Tinted(kInk));
    return Hidden(badge);
}

Picture& AddTick(Parent item, const Box& box) {
    Picture& disc = AddWash(item, "ImgBought", box, "ui/disc", kCash);
    AddIcon(disc, "Check", Fill(6), "check", kInk);
    return Hidden(disc);
}

// The week and phase screens find this veil as "ImgLocked", and the week screen its icon as
// "Lock", so the names must stay. The lock is a child of the veil and shows or hides with it.
Picture& AddVeil(Parent item, const Box& box, const Box& lock) {
    Picture& veil = AddSkin(item, "ImgLocked", box, kRoundedSkin, Faded(kInk, 0.52f));
    AddIcon(veil, "Lock", lock, "lock");
    return Hidden(veil);
}

// Call this last. The selection frame has to lie over the other parts, and the extras may look up,
// move or restyle anything built before them, the frame included.
void FinishItem(GripSlideItem1& item, const ItemLook& look, const Box& glow, const std::string& gradient) {
    Picture& frame = AddSkin(item, "ImgSelected", Fill(), kSelectionSkin, kEmber);
    // The frame reaches 12 beyond the item, so an inset of 14 from the frame leaves the glow 2
    // inside the item's edge.
    const float outset = kSelectionSkin.outset + 2;
    AddWash(AddGroup(frame, "Inside", Fill(outset)), "Glow", glow, gradient, Faded(kEmber, 0.25f));
    item.imgSelected = Hidden(frame);
    if (look.extras) look.extras(item.object());
}

void BuildCard(Object& root, const ItemLook& look) {
    constexpr float kCaptionHeight = 40;
    GripSlideItem1& item = BeginItem(root, look.size);
    const Box stage = Fill(kRim, kRim, kRim, kCaptionHeight + kRim);
    // A photograph fills the stage to its edges. Other pictures stand 6 inside it, with a light
    // behind them.
    const bool isPhotograph = look.fit == Picture::Fit::Cover;
    if (!isPhotograph) AddWash(root, "Light", stage, "ui/glow", Rgb(0x8494AD, 0.5f));
    item.imgIcon = AddPicture(root, "ImgIcon", isPhotograph ? stage : stage.Inset(6, 6), nullptr, look.fit);

    const Picture& plate = AddColor(root, "Plate", AlongBottom(kCaptionHeight, kRim).Inset(kRim, 0), Faded(kInk, 0.7f));
    item.m_label = AddText(plate, "TxtLabel", Fill().Inset(6, 2), "", kHeading.Sized(26));
    // The plate's top is 40 + 5 = 45 above the card's foot, so the stars and the extra text start
    // at 49, 4 clear of it.
    const float abovePlate = kCaptionHeight + kRim + 4;
    item.txtEtc1 = AddLabel(root, "TxtEtc", AlongBottom(28, abovePlate).Inset(10, 0), "", kNumber.Sized(26).Outlined());
    if (look.stars > 0) item.m_progress = AddStars(root, kBottom, {0, abovePlate}, look.stars);

    // The negative inset grows the veil by 3 on each side: it ends 2 from the card's edges and 42
    // above its foot, which leaves the caption readable on a locked card.
    item.imgLocked = AddVeil(root, stage.Inset(-3, -3), Sized(44, 44));
    item.imgEtc1 = AddBadge(root, "ImgEtc", At(kTopLeft, {9, -9}, {76, 24}), kGold);
    // This badge has the same box as ImgEtc and is added after it, so it covers that one if both
    // are shown.
    item.imgEquiped = AddBadge(root, "ImgEquiped", At(kTopLeft, {9, -9}, {76, 24}), kEmber);
    item.txtBought =
        AddLabel(root, "TxtBought", At(kTopRight, {-12, -7}, {70, 30}), "", kNumber.Sized(28).Right().Outlined());
    item.imgBought = AddTick(root, At(kTopRight, {-9, -9}, {30, 30}));
    FinishItem(item, look, AlongBottom(kCaptionHeight + kRim), "ui/gradient_down");
}

void BuildRow(Object& root, const ItemLook& look) {
    constexpr float kMarkRoom = 56;
    GripSlideItem1& item = BeginItem(root, look.size);
    item.imgIcon = AddPicture(root, "ImgIcon", AlongLeft(look.iconWidth, kRim).Inset(0, kRim), nullptr, look.fit);
    // Room kept at the right for the stars, lock, count or tick. No star or one star gives the
    // least, 56, since 30 + 24 is 54; three stars give 114.
    const float marks = std::max(kMarkRoom, kStar * float(look.stars) + 24);
    // Without a width no second picture is made and imgIcon2 is left unset. The first picture is
    // made even when iconWidth is 0.
    if (look.icon2Width > 0) {
        item.imgIcon2 = AddPicture(root, "ImgIcon2", AlongRight(look.icon2Width, marks).Inset(0, 8), nullptr);
    }

    // Label and extra text share this box, one aligned left and the other right, so two long texts
    // can meet. Wide pictures leave it little: a row of 440 with widths 130 and 170 has 440 - 150
    // - 230 = 60 left, and its extras must then place the label anew.
    const Box middle = Fill(look.iconWidth + 20, 4, look.icon2Width + marks + 4, 4);
    item.m_label = AddText(root, "TxtLabel", middle, "", kHeading.Left());
    item.txtEtc1 = AddLabel(root, "TxtEtc", middle, "", kNumber.Sized(26).Right().Tinted(kAsh));
    if (look.stars > 0) item.m_progress = AddStars(root, kMidRight, {-14, 0}, look.stars);

    item.imgLocked = AddVeil(root, Fill(2), At(kMidRight, {-13, 0}, {32, 32}));
    item.imgEtc1 = AddBadge(root, "ImgEtc", At(kTopRight, {-marks, -7}, {76, 22}), kGold);
    item.imgEquiped = AddBadge(root, "ImgEquiped", At(kTopLeft, {7, -7}, {76, 22}), kEmber);
    item.txtBought = AddLabel(root, "TxtBought", At(kMidRight, {-12, 0}, {44, 32}), "", kNumber.Sized(28).Right());
    item.imgBought = AddTick(root, At(kMidRight, {-14, 0}, {30, 30}));
    FinishItem(item, look, Span({0, 0}, {0.6f, 1}), "ui/gradient_left");
}

void BuildStripCard(Object& root, Vec2 size, const std::string& key1, const std::string& icon2) {
    constexpr float kButtonHeight = 56;
    constexpr float kPad = 10;
    // The strip adds up the widths of its items, so each holds its share of the gaps.
    SetBox(root, Sized(size.x + kItemGap, size.y));
    auto& item = root.Add<GripSlideItemButton1>();
    // Half a gap is left at both sides, so neighbouring cards stand 12 apart though the strip
    // itself adds no spacing.
    const Picture& card = AddSkin(root, "Card", Fill().Inset(kItemGap / 2, 0), kCardSkin, Color(1.25f, 1.25f, 1.3f, 1));
    item.label = AddText(card, "TxtLabel", AlongTop(34, 6).Inset(kPad, 0), "", kHeading.Sized(26));

    Object& stage = AddInset(card, "Stage", Fill(kPad, 42, kPad, kButtonHeight + 2 * kPad - 4));
    AddWash(stage, "Light", Fill(), "ui/glow", Rgb(0x8494AD, 0.5f));
    // The stage is size.y - 114 high, so this leaves 3 above and below the portrait. A card 250
    // high has a stage of 136 and a portrait of 130.
    const float portrait = size.y - kButtonHeight - 2 * kPad - 44;  // a bust stands on the stage's floor
    item.imgIcon1 = AddPicture(stage, "ImgIcon1", At(kBottomLeft, {3, 3}, Vec2(portrait)), nullptr);
    // Added between the two pictures, so it darkens the foot of the first and leaves the second
    // bright.
    AddWash(stage, "Shadow", Span({0, 0}, {1, 0.5f}).Inset(3, 3), "ui/gradient_down", Faded(kInk, 0.85f));
    item.imgIcon2 = AddPicture(stage, "ImgIcon2", Span({0.26f, 0}, {1, 0.48f}).Inset(4, 4), nullptr);

    // Leaves 6 between the buttons: on a card 230 wide the first is 148 and ends at 158, and the
    // second starts at 164.
    const Vec2 wide{size.x - kButtonHeight - 2 * kPad - 6, kButtonHeight};
    item.m_button1 = AddButton(card, "Button1", At(kBottomLeft, {kPad, kPad}, wide), key1, {.tone = Tone::Ember});
    item.m_button2 =
        AddButton(card, "Button2", At(kBottomRight, {-kPad, kPad}, Vec2(kButtonHeight)), "", {.icon = icon2});
}

}  // namespace

TemplatePtr CardItem(ItemLook look) {
    // The builder owns its look, because it can outlive this call, and it only reads it, so it can
    // run again for further items.
    return Template::Make("Item", [look = std::move(look)](Object& root) { BuildCard(root, look); });
}

TemplatePtr RowItem(ItemLook look) {
    return Template::Make("Item", [look = std::move(look)](Object& root) { BuildRow(root, look); });
}

ScrollView& AddScrollView(Parent parent, std::string name, const Box& box, bool vertical) {
    constexpr float kBarWidth = 5;
    auto& view = AddGroup(parent, std::move(name), box).Add<ScrollView>();
    view.vertical = vertical;
    Object& viewport = AddGroup(view, "Viewport");
    viewport.Add<ClipArea>();
    // Pinned to the top-left corner with no size of its own. The layout that a list adds to it
    // places the items.
    view.content = AddGroup(viewport, "Content", At(kTopLeft, {}, {})).Require<Widget>();

    const Box rail =
        vertical ? AlongRight(kBarWidth, 3).Inset(0, kGlowRoom) : AlongBottom(kBarWidth, 3).Inset(kGlowRoom, 0);
    // The bar is a sibling of the viewport, so it is neither clipped nor scrolled with the
    // content, and it lies over the items' padding.
    view.thumb = AddSkin(AddGroup(view, "ScrollBar", rail), "Thumb", Fill(), kPillSkin, Faded(kBone, 0.4f)).widget();
    return view;
}

UI1::GripSlide1& AddHorizontalList(Parent parent, std::string name, const Box& box, TemplatePtr item) {
    const ScrollView& view = AddScrollView(parent, std::move(name), box, false);
    auto& row = view.content->object().Add<Stack>();
    row.spacing = kItemGap;
    row.padding = Vec2(kGlowRoom);
    row.crossAlign = Align::Start;

    auto& list = view.object().Add<UI1::GripSlide1>();
    list.itemPrefab = std::move(item);
    return list;
}

UI1::GripSlide1& AddVerticalList(Parent parent, std::string name, const Box& box, TemplatePtr item, int columns) {
    const ScrollView& view = AddScrollView(parent, std::move(name), box, true);
    auto& grid = view.content->object().Add<Grid>();
    grid.columns = columns;
    // The cell takes its size from the template's prototype, so `item` must not be null and must
    // be read before it is moved into the list below.
    grid.cellSize = item->prototype().Require<Widget>().size;
    grid.spacing = Vec2(kItemGap);
    grid.padding = Vec2(kGlowRoom);

    auto& list = view.object().Add<UI1::GripSlide1>();
    list.itemPrefab = std::move(item);
    return list;
}

GripSlideButton1& AddButtonStrip(Parent parent, std::string name, const Box& box, Vec2 cardSize, std::string key1,
                                 std::string icon2) {
    const ScrollView& view = AddScrollView(parent, std::move(name), box, false);
    auto& row = view.content->object().Add<Stack>();
    // The items already carry 6 of the gap at each side, so a padding of 4 puts the first card 10
    // from the edge, as in the other lists.
    row.padding = {kGlowRoom - kItemGap / 2, kGlowRoom};
    row.crossAlign = Align::Start;

    auto& strip = view.object().Add<GripSlideButton1>();
    strip.itemPrefab = Template::Make("Item", [cardSize, key1 = std::move(key1), icon2 = std::move(icon2)](
                                                  Object& root) { BuildStripCard(root, cardSize, key1, icon2); });
    return strip;
}

}  // namespace dusk::ui
