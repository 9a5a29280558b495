/*
 * Turns a widget's rectangle into quads and triangles for a Painter. Paint turns away what cannot
 * be drawn, opens a single shape with BeginImage and then hands over to the routine for the fit.
 * Those routines just add geometry to the open shape, so they must run after that call has
 * returned true. They work in the placement's own units with y up, and pass shares of the image
 * through a flip to reach texture coordinates.
 */
#include "platform/ui/Picture.h"

#include <array>

#include "platform/ui/Painter.h"

namespace dusk {
namespace {

// From shares of the image with y up to texture coordinates, which run down.
Rect ToTexture(Rect share) { return {share.x, 1 - share.y, share.width, -share.height}; }

// Half of the spare room goes on each side: 100 x 50 inside 200 x 200 begins at (50, 75). Both
// sizes must be in the same units.
Rect Centred(Vec2 inner, Vec2 outer) { return {(outer.x - inner.x) / 2, (outer.y - inner.y) / 2, inner.x, inner.y}; }

Rect Scaled(Rect share, Vec2 size) {
    return {share.x * size.x, share.y * size.y, share.width * size.x, share.height * size.y};
}

// Where a ray from the centre of the unit square leaves it. Turns count anticlockwise from the bottom.
Vec2 EdgePoint(float turns) {
    const Vec2 direction{std::sin(turns * 2 * kPi), -std::cos(turns * 2 * kPi)};
    // Dividing by the larger component pushes the direction out to a square that runs from -1 to
    // 1, and the rest maps that onto 0 to 1. An eighth of a turn gives (0.71, -0.71), then (1,
    // -1), then the corner (1, 0).
    return direction / std::max(std::abs(direction.x), std::abs(direction.y)) * 0.5f + 0.5f;
}

}  // namespace

void Picture::Paint(Painter& painter, const Placement& placement, Color tint) const {
    // A missing image may pass with Stretch alone, because the other fits go on to read its size
    // through the pointer.
    if (IsEmpty({0, 0, placement.size.x, placement.size.y}) || (!image && fit != Fit::Stretch)) return;
    // A contained image claims only the part that it fills, so that what lies beside it in the box may share its batch.
    Placement shown = placement;
    if (fit == Fit::Contain) {
        // The smaller ratio is the largest scale at which both sides fit. A 100 x 100 image in a
        // 400 x 100 box has ratios 4 and 1, so it is shown at 100 x 100, starting 150 units in.
        const Vec2 scale = placement.size / ImageSize();
        shown = placement.Part(Centred(ImageSize() * std::min(scale.x, scale.y), placement.size));
    }
    if (!painter.BeginImage(image.get(), color * tint, shown.ScreenRect(), fit == Fit::Slice)) return;

    switch (fit) {
        case Fit::Stretch: return PaintFilled(painter, placement);
        case Fit::Slice: return PaintSlices(painter, placement);
        case Fit::Tile: return PaintTiles(painter, placement);
        case Fit::Contain: return PaintFilled(painter, shown);
        case Fit::Cover: {
            // The quad keeps the whole box and the crop is made in the texture. For a 100 x 100
            // image in a 200 x 100 box the ratios 2 and 1 become shares 1 and 0.5, which is the
            // middle half of its height.
            const Vec2 scale = placement.size / ImageSize();
            return painter.Quad(placement, ToTexture(Centred(scale / std::max(scale.x, scale.y), Vec2(1))));
        }
    }
}

void Picture::PaintSlices(Painter& painter, const Placement& placement) const {
    // Held to half of the shorter side, so that opposite borders meet but do not cross. The share
    // taken from the image stays the same, so in a small box the border is squeezed and not
    // cropped.
    const Vec2 edge(std::min({border * imageScale, placement.size.x / 2, placement.size.y / 2}));
    const Vec2 share = border / ImageSize();
    const std::array<Vec2, 4> cuts{Vec2(0), edge, placement.size - edge, placement.size};
    const std::array<Vec2, 4> shares{Vec2(0), share, 1.0f - share, Vec2(1)};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (hollow && row == 1 && column == 1) continue;
            // Reads the same row and column from either list, so each piece of the box gets the
            // matching piece of the image.
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                const Vec2 low{lines[column].x, lines[row].y};
                return Rect{low.x, low.y, lines[column + 1].x - low.x, lines[row + 1].y - low.y};
            };
            painter.Quad(placement, cell(cuts), ToTexture(cell(shares)));
        }
    }
}

void Picture::PaintTiles(Painter& painter, const Placement& placement) const {
    // At least one unit a side, which keeps the division below from a zero and bounds the number
    // of quads.
    const Vec2 tile = glm::max(ImageSize() * imageScale, 1.0f);
    const glm::ivec2 count = glm::ceil(placement.size / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = Vec2(column, row) * tile;
            // Tiles start at the bottom left, so those at the right and top may be cut. With tiles
            // of 100 in a width of 250, the third shows 50 units and half of its texture.
            const Vec2 shown = glm::min(tile, placement.size - corner);
            painter.Quad(placement, {corner.x, corner.y, shown.x, shown.y},
                         ToTexture({0, 0, shown.x / tile.x, shown.y / tile.y}));
        }
    }
}

void Picture::PaintFilled(Painter& painter, const Placement& placement) const {
    if (fill == Fill::Radial) return PaintSector(painter, placement);

    const float amount = Clamp01(fillAmount);
    // From the far end, an amount of 0.3 begins at 0.7. The same share cuts both the box and the
    // texture, so the image is uncovered and not squeezed.
    const float start = fillOrigin == 0 ? 0 : 1 - amount;
    Rect share{0, 0, 1, 1};
    if (fill == Fill::Horizontal) share = {start, 0, amount, 1};
    if (fill == Fill::Vertical) share = {0, start, 1, amount};
    painter.Quad(placement, Scaled(share, placement.size), ToTexture(share));
}

// A fan of triangles an eighth of a turn wide, so that none cuts a corner of the rectangle.
void Picture::PaintSector(Painter& painter, const Placement& placement) const {
    const auto corner = [&](Vec2 share) {
        return Painter::Corner{placement.ToScreen(share * placement.size), {share.x, 1 - share.y}};
    };
    const auto onEdge = [&](float turns) {
        return corner(EdgePoint(float(fillOrigin) / 4 + (fillClockwise ? -turns : turns)));
    };
    const float amount = Clamp01(fillAmount);
    // An amount of 0.3 gives three triangles, which end at 0.125, 0.25 and 0.3 of a turn. Origins
    // are quarter turns, so the corners of the rectangle fall on the joints between eighths. An
    // amount of zero draws nothing.
    for (int eighth = 0; float(eighth) / 8 < amount; ++eighth) {
        const float from = float(eighth) / 8;
        painter.Polygon({corner(anchor::kCentre), onEdge(from), onEdge(std::min(from + 0.125f, amount))});
    }
}

}  // namespace dusk
