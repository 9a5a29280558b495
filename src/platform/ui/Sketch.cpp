/*
 * Keeps a list of deferred drawing calls and replays them in the order they were made. Draw and
 * Write store copies of their arguments, and the Painter is first touched in Paint. Paint leaves
 * the list as it is, so the strokes show again until Clear is called.
 */
#include "platform/ui/Sketch.h"

#include "platform/ui/Painter.h"
#include "platform/ui/TextLayout.h"

namespace dusk {
namespace {

std::vector<std::function<void(Painter&)>> strokes;

}  // namespace

void Sketch::Draw(Rect rect, ImagePtr image, Color color, float degrees) {
    const Vec2 across{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    Placement placement{.xAxis = across, .yAxis = {-across.y, across.x}, .size = rect.size()};
    // The origin is still zero here, so ToScreen gives the turned offset of the centre. Taking it
    // away puts the centre back on that of the rectangle.
    placement.origin = rect.center() - placement.ToScreen(rect.size() / 2.0f);

    strokes.emplace_back([placement, image = std::move(image), color](Painter& painter) {
        if (painter.BeginImage(image.get(), color, placement.ScreenRect())) painter.Quad(placement, {0, 1, 1, -1});
    });
}

void Sketch::Write(Rect rect, std::string text, const TextStyle& style, Color color) {
    strokes.emplace_back([rect, text = std::move(text), style, color](Painter& painter) {
        // The axes keep their default of one pixel a unit, so the style's size is in pixels here.
        painter.Text(LayOutText(text, style, rect.size()), {.origin = rect.min(), .size = rect.size()}, color);
    });
}

void Sketch::Clear() { strokes.clear(); }

void Sketch::Paint(Painter& painter) {
    for (const auto& stroke : strokes) stroke(painter);
}

}  // namespace dusk
