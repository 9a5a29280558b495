#pragma once

#include "platform/ui/Widget.h"

namespace dusk::ui {

using namespace anchor;

// Where a widget goes in its parent, in canvas units with y up.
struct Box {
    Vec2 anchorMin = kCentre;
    Vec2 anchorMax = kCentre;
    Vec2 pivot = kCentre;
    Vec2 position;
    Vec2 size;

    // The same box with its edges moved inward; negative moves them out.
    Box Inset(float left, float top, float right, float bottom) const {
        const Vec2 lost{left + right, top + bottom};
        return {anchorMin, anchorMax, pivot, position + Vec2(left, bottom) - lost * pivot, size - lost};
    }
    Box Inset(float across, float upAndDown) const { return Inset(across, upAndDown, across, upAndDown); }
};

// That point of the box lies at that point of the parent, moved by the offset: At(kTopRight, {-20, -20}, {64, 64}).
inline Box At(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, point, offset, size}; }
// In the middle, or wherever a row or a column puts it.
inline Box Sized(float width, float height) { return At(kCentre, {}, {width, height}); }

// Between two points of the parent: Span({0, 0}, {0.5f, 1}) is its left half.
inline Box Span(Vec2 from, Vec2 to) { return {.anchorMin = from, .anchorMax = to}; }
inline Box Fill(float margin = 0) { return Span(kBottomLeft, kTopRight).Inset(margin, margin); }
inline Box Fill(float left, float top, float right, float bottom) { return Fill().Inset(left, top, right, bottom); }

// A band along a whole edge, `gap` away from it.
inline Box AlongTop(float height, float gap = 0) { return {kTopLeft, kTopRight, kTop, {0, -gap}, {0, height}}; }
inline Box AlongBottom(float height, float gap = 0) {
    return {kBottomLeft, kBottomRight, kBottom, {0, gap}, {0, height}};
}
inline Box AlongLeft(float width, float gap = 0) { return {kBottomLeft, kTopLeft, kMidLeft, {gap, 0}, {width, 0}}; }
inline Box AlongRight(float width, float gap = 0) {
    return {kBottomRight, kTopRight, kMidRight, {-gap, 0}, {width, 0}};
}

}  // namespace dusk::ui
