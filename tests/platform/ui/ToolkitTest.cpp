/*
 * Drives the widgets through simulated fingers, mouse and screen sizes, then checks rectangles,
 * click counts, text layout and rendered pixels. The fixture builds a canvas, and the helpers
 * place parts on it by rectangles measured from the parent's bottom left corner. Buttons made
 * through the fixture share one click counter, so a test can tell that a gesture reached none of
 * them. Touch tests send a gesture and then read that counter or the recorded events; the drawing
 * test steps the host once and probes the screenshot.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sketch.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Ui.h"
#include "support/UiTest.h"

namespace dusk {
namespace {

Widget& AddWidget(Object& parent, Rect rect) {
    auto& widget = parent.AddChild("Widget").Add<Widget>();
    // With both anchors and the pivot in one corner, position is the widget's own corner and size
    // is its full size, so rect can be copied straight in.
    widget.anchorMin = widget.anchorMax = widget.pivot = anchor::kBottomLeft;
    widget.position = rect.min();
    widget.size = rect.size();
    return widget;
}

template <class Part>
Part& AddPart(Object& parent, Rect rect) {
    return AddWidget(parent, rect).object().Add<Part>();
}

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_LT(glm::distance(actual.min(), expected.min()), 0.01f) << actual.x << ", " << actual.y;
    EXPECT_LT(glm::distance(actual.size(), expected.size()), 0.01f) << actual.width << " x " << actual.height;
}

class ToolkitTest : public UiTest {
protected:
    Button& AddCountingButton(Object& parent, Rect rect) {
        auto& button = AddPart<Button>(parent, rect);
        // The handler captures the fixture, so the count runs on over the buttons of a test;
        // expectations are running totals.
        button.onClick.Add([this] { ++clicks; });
        return button;
    }

    // Ten buttons of 100 x 100 in a row, seen through a window 300 wide at (100, 100).
    ScrollView& AddList() {
        auto& view = AddPart<ScrollView>(canvas, {100, 100, 300, 100});
        view.object().Add<ClipArea>();
        view.content = AddPart<Stack>(view.object(), {0, 0, 1000, 100}).widget();
        // Replaces the bottom left anchoring set by AddPart, so the content hangs from the
        // window's top left corner. It is 1000 wide in a window of 300, which leaves 700 to
        // scroll.
        view.content->anchorMin = view.content->anchorMax = view.content->pivot = anchor::kTopLeft;
        for (int i = 0; i < 10; ++i) AddCountingButton(view.content->object(), {0, 0, 100, 100});
        return view;
    }

    Object& canvas = BuildCanvas([](Object&) {});
    int clicks = 0;
};

TEST_F(ToolkitTest, TheCanvasGrowsAlongTheLongerSide) {
    Widget& corner = AddWidget(canvas, {-10, -10, 100, 50});
    corner.anchorMin = corner.anchorMax = corner.pivot = anchor::kTopRight;
    const struct {
        int width, height;
        float scale;
    } screens[] = {{1280, 720, 1}, {800, 600, 0.625f}, {2520, 1080, 1.5f}, {3840, 2160, 3}};

    for (const auto& [width, height, scale] : screens) {
        Screen::width = width;
        Screen::height = height;
        // The corner widget ends 10 units from the top and right edges, so its left side is 10 +
        // 100 = 110 units in and its bottom 10 + 50 = 60 units down, both times the scale.
        ExpectRect(corner.ScreenRect(),
                   {float(width) - 110 * scale, float(height) - 60 * scale, 100 * scale, 50 * scale});
    }
}

TEST_F(ToolkitTest, AChildFollowsItsTurnedAndScaledParent) {
    Object& parent = AddWidget(canvas, {500, 100, 200, 100}).object();
    parent.SetLocalEuler({0, 0, 90});
    parent.SetLocalScale(Vec3(2));
    Widget& child = AddCountingButton(parent, {10, 0, 50, 20}).widget();
    // The child spans 10 to 60 by 0 to 20 in its parent. Doubled, that is 20 to 120 by 0 to 40; a
    // quarter turn makes it -40 to 0 by 20 to 120, and the parent's corner at (500, 100) is added.
    ExpectRect(child.ScreenRect(), {460, 120, 40, 100});
    Tap({480, 200});
    EXPECT_EQ(clicks, 1);

    // The setter has to undo the parent's turn and scale to find the local position.
    child.SetScreenPosition({300, 400});
    EXPECT_LT(glm::distance(child.ScreenPosition(), Vec2(300, 400)), 0.01f);
}

TEST_F(ToolkitTest, AGridClosesUpOverHiddenChildren) {
    auto& grid = AddPart<Grid>(canvas, {0, 0, 400, 400});
    grid.columns = 2;
    grid.spacing = grid.padding = Vec2(10);
    for (int i = 0; i < 4; ++i) AddWidget(grid.object(), {});
    grid.object().children()[0]->SetActive(false);

    // With the first child hidden, the fourth takes the third cell, which opens the second row.
    // Its lower edge is 10 + 100 + 10 + 100 = 220 below the top of the 400 high grid, hence 180.
    ExpectRect(Widget::PlacementOf(*grid.object().children()[3]).ScreenRect(), {10, 180, 100, 100});
    // Two cells of 100, one gap of 10 and padding of 10 on both sides make 230.
    EXPECT_EQ(grid.PreferredSize(), Vec2(230, 230));
}

TEST_F(ToolkitTest, OnlyAnUncoveredLiveButtonClicks) {
    Button& button = AddCountingButton(canvas, {0, 0, 100, 100});
    AddPart<Picture>(canvas, {0, 0, 100, 100});
    Tap({50, 50});
    EXPECT_EQ(clicks, 1) << "a decoration lets touches through";

    Finger({50, 50}, true);
    Finger({150, 50}, false);
    Finger({50, 50}, true);
    // Takes the finger away while the button is held, which must count as a cancelled press and
    // not as a click.
    InputFeed::ReleaseAll();
    host.Step();
    button.interactable = false;
    Tap({50, 50});
    button.interactable = true;
    // The second canvas is ordered above the first, and its blocking widget has no handler of its
    // own: it swallows the tap.
    Object& above = BuildCanvas([](Object& root) { AddWidget(root, {0, 0, 100, 100}).blocksPointer = true; }, 1);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1) << "released elsewhere, cancelled, disabled, covered";

    // The group on the root switches off pointer handling for the blocking widget beneath it, so
    // the tap reaches the button again.
    above.Add<WidgetGroup>().takesPointer = false;
    Tap({50, 50});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ToolkitTest, EveryDownGetsItsUp) {
    auto& trigger = AddPart<PointerTrigger>(canvas, {0, 0, 100, 100});
    AddCountingButton(canvas, {200, 0, 100, 100});
    std::string heard;
    trigger.onDown.Add([&] { heard += 'v'; });
    trigger.onUp.Add([&] { heard += '^'; });

    Finger({50, 50}, true, 1);
    Tap({250, 50});
    EXPECT_EQ(clicks, 1) << "a second finger works meanwhile";
    EXPECT_TRUE(Ui::OwnsFinger(1));
    // The release is far outside the trigger, yet the trigger still hears it because the finger
    // went down there.
    Finger({900, 500}, false, 1);
    EXPECT_EQ(heard, "v^");

    Finger({50, 50}, true);
    // Hiding and showing again without a step in between must still give one up, and the later
    // real release must not add another.
    trigger.object().SetActive(false);
    trigger.object().SetActive(true);
    Finger({50, 50}, false);
    EXPECT_EQ(heard, "v^v^") << "hidden while held";

    Finger({50, 50}, true);
    Scenes::Register("Next", [](Object&) {});
    // Loading a scene removes the trigger while it is held; its up has to be sent before it goes,
    // and the release afterwards adds nothing.
    Scenes::Load("Next");
    host.Step();
    Finger({50, 50}, false);
    EXPECT_EQ(heard, "v^v^v^") << "its scene went";
}

TEST_F(ToolkitTest, ADragScrollsFlingsAndClicksNothing) {
    const ScrollView& view = AddList();
    // The window ends at x = 400, so this point lies on the fourth button but outside the clip
    // area.
    Tap({450, 150});
    EXPECT_EQ(clicks, 0) << "what is clipped cannot be touched";
    Finger({350, 150}, true);
    Finger({346, 150}, false);
    EXPECT_EQ(clicks, 1) << "a tremble is still a tap";

    for (int x = 350; x >= 250; x -= 10) Finger({x, 150}, true);
    // The finger has moved 100 to the left and the content has followed by the same distance, so
    // nothing is lost to the threshold that tells a drag from a tap.
    EXPECT_FLOAT_EQ(view.offset(), 100);
    Finger({250, 150}, false);
    host.Run(2);
    // Nothing touches the view during these two seconds; the rest of the way comes from the speed
    // at release.
    EXPECT_GT(view.offset(), 200);
    EXPECT_EQ(clicks, 1);

    InputFeed::MoveMouse({250, 150});
    InputFeed::Wheel(-100);
    host.Step();
    // The wheel asks for far more than there is, so the offset stops at 1000 - 300 = 700.
    EXPECT_FLOAT_EQ(view.offset(), 700);
}

TEST(TextLayoutTest, WrapsThenShrinksThenOverflows) {
    const TextStyle style{.size = 20};
    const struct {
        const char* text;
        Vec2 box;
        int lines;
        // Shrinking is tried when wrapped lines do not fit: 90 x 24 has no height for two lines,
        // so the text becomes smaller and stays on one. In the 40 wide box the long word is broken
        // as well as shrunk. A blank line counts as a line, and an empty text still has one.
        bool shrinks, overflows;
    } cases[] = {
        {"Hold the line", {200, 24}, 1, false, false}, {"Hold the line", {80, 50}, 2, false, false},
        {"Hold the line", {90, 24}, 1, true, false},   {"골드가 부족합니다.\n\n구입", {200, 80}, 3, false, false},
        {"Unbreakable", {80, 100}, 1, true, false},    {"Unbreakable", {40, 100}, 2, true, false},
        {"Hold the line", {40, 14}, 2, true, true},    {"", {0, 20}, 1, false, false},
    };
    for (const auto& [text, box, lines, shrinks, overflows] : cases) {
        const TextLayout layout = LayOutText(text, style, box);
        EXPECT_EQ(std::tuple(layout.lineCount, layout.fontSize < 20, layout.overflows, layout.lacksGlyph),
                  std::tuple(lines, shrinks, overflows, false))
            << text << " in " << box.x << " x " << box.y;
    }
    EXPECT_TRUE(LayOutText("\U0001F9DF", style, {100, 100}).lacksGlyph);
    // The cut-off sequence EA B3 and the stray FF each become one letter, which with a and b makes
    // four. The literal is split because b would otherwise be read as part of the hex escape.
    EXPECT_EQ(LayOutText("a\xEA\xB3"
                         "b\xFF",
                         style, {100, 100})
                  .letters.size(),
              4u);
}

class Marker : public Component {
    // Draws straight in screen coordinates without a widget, which checks that such drawing lands
    // on top of the pictures too.
    void Redraw() override { Sketch::Draw({600, 0, 100, 100}, nullptr, Rgb(0xFFFFFF)); }
};

TEST_F(ToolkitTest, DrawsInOrderClippedFilledAndFaded) {
    const auto paint = [](Object& parent, Rect rect, unsigned rgb) -> Picture& {
        auto& picture = AddPart<Picture>(parent, rect);
        picture.color = Rgb(rgb);
        return picture;
    };
    paint(canvas, {0, 0, 1280, 720}, 0x000000);
    // A plain colour, an image, a plain colour: the last must not join the batch of the first.
    paint(canvas, {0, 0, 100, 100}, 0xFFFFFF).image = Image::FromPixels(1, 1, {0, 255, 0, 255});
    paint(canvas, {50, 0, 50, 100}, 0xFF0000);
    // Two images side by side and a plain colour across both: it may join neither, as it covers each.
    paint(canvas, {0, 200, 100, 100}, 0xFFFFFF).image = Image::FromPixels(1, 1, {0, 255, 0, 255});
    paint(canvas, {100, 200, 100, 100}, 0xFFFFFF).image = Image::FromPixels(1, 1, {0, 0, 255, 255});
    paint(canvas, {50, 200, 100, 100}, 0xFF0000);
    // The clip area is 50 wide and its picture 100, so x = 225 is blue and x = 275 keeps the black
    // background.
    paint(AddPart<ClipArea>(canvas, {200, 0, 50, 100}).object(), {0, 0, 100, 100}, 0x0000FF);
    Picture& clock = paint(canvas, {300, 0, 100, 100}, 0xFFFFFF);
    clock.fill = Picture::Fill::Radial;
    // A quarter of the disc is the lower left one here: of the three corners probed, just (305, 5)
    // is white.
    clock.fillAmount = 0.25f;
    // Half of 0xC8 over black is 0x64: 200 * 0.5 = 100.
    paint(canvas, {400, 0, 100, 100}, 0xC8C8C8).object().Add<WidgetGroup>().alpha = 0.5f;
    auto& label = AddPart<Label>(canvas, {800, 0, 200, 200});
    label.text = "■";
    label.style.size = 150;
    canvas.Add<Marker>();
    host.Step();

    const std::vector<std::uint8_t> pixels = host.Screenshot()->Pixels();
    const struct {
        int x, y;
        unsigned rgb;
    } probes[] = {{25, 50, 0x00FF00},   {75, 50, 0xFF0000},   {225, 50, 0x0000FF}, {275, 50, 0},
                  {305, 5, 0xFFFFFF},   {395, 5, 0},          {305, 95, 0},        {450, 50, 0x646464},
                  {650, 50, 0xFFFFFF},  {900, 100, 0xFFFFFF}, {25, 250, 0x00FF00}, {75, 250, 0xFF0000},
                  {125, 250, 0xFF0000}, {175, 250, 0x0000FF}};
    for (const auto& [x, y, rgb] : probes) {
        // Screenshot rows run from the top while the probes count y from the bottom, with four
        // bytes to a pixel. For (25, 50) that is row 669 and byte (669 * 1280 + 25) * 4.
        const std::uint8_t* pixel = &pixels[size_t((719 - y) * 1280 + x) * 4];
        const Vec3 seen = Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
        EXPECT_LT(glm::distance(seen, Vec3(Rgb(rgb))), 0.02f) << x << ", " << y;
    }
}

}  // namespace
}  // namespace dusk
