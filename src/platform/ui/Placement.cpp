/*
 * Converts between a rectangle's own units and screen pixels through an origin and two axes, which
 * may be turned or scaled.
 */
#include "platform/ui/Placement.h"

#include "platform/core/Device.h"

namespace dusk {

Placement Placement::OfScreen() {
    const Vec2 reference{1280, 720};
    const Vec2 pixels = glm::max(Vec2(Screen::width, Screen::height), 1.0f);
    // The tighter side sets the scale: 1920 x 1200 pixels give ratios 1.5 and 1.67, so the scale
    // is 1.5 and the canvas 1280 x 800 units.
    const float scale = std::min(pixels.x / reference.x, pixels.y / reference.y);
    return {.xAxis = {scale, 0}, .yAxis = {0, scale}, .size = pixels / scale};
}

Vec2 Placement::ToLocal(Vec2 pixel) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Axes that span no area cannot be inverted. The answer lies outside a rectangle that starts
    // at (0, 0), so Contains fails.
    if (area == 0) return {-1, -1};
    const Vec2 offset = pixel - origin;
    return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / area;
}

Rect Placement::ScreenRect() const {
    const Vec2 extent = glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y);
    const Vec2 corner = ToScreen(size / 2.0f) - extent / 2.0f;
    return {corner.x, corner.y, extent.x, extent.y};
}

Placement Placement::ScaledAboutCentre(float scale) const {
    // The origin moves in by half of what is lost: at scale 0.5, a quarter of the size.
    return {ToScreen(size * (1 - scale) / 2.0f), xAxis * scale, yAxis * scale, size};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min(), b.min());
    const Vec2 size = glm::max(glm::min(a.max(), b.max()) - low, 0.0f);
    return {low.x, low.y, size.x, size.y};
}

}  // namespace dusk
