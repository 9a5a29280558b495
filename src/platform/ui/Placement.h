#pragma once

#include "platform/core/Math.h"

namespace dusk {

// Where a rectangle lies on the screen. Its own points run from (0, 0) at the bottom left to `size`, in canvas units.
struct Placement {
    Vec2 origin;       // pixels
    Vec2 xAxis{1, 0};  // pixels for one unit
    Vec2 yAxis{0, 1};
    Vec2 size;

    // The whole screen: at least 1280 x 720 units, and more along one side when its shape is not 16:9.
    static Placement OfScreen();

    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    Vec2 ToLocal(Vec2 pixel) const;
    bool Contains(Vec2 pixel) const { return Rect{0, 0, size.x, size.y}.Contains(ToLocal(pixel)); }
    // The upright box round it, in pixels.
    Rect ScreenRect() const;
    float pixelsPerUnit() const { return glm::length(yAxis); }
    bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    Placement Part(Rect local) const { return {ToScreen(local.min()), xAxis, yAxis, local.size()}; }
    Placement ScaledAboutCentre(float scale) const;
};

// Of no size when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);
inline bool IsEmpty(const Rect& rect) { return rect.width <= 0 || rect.height <= 0; }

}  // namespace dusk
