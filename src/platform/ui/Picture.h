#pragma once

#include "platform/render/Image.h"
#include "platform/ui/Widget.h"

namespace dusk {

// An image over the widget's rectangle. With no image, a stretched picture is a plain colour and any other is blank.
class Picture : public WidgetPart {
public:
    enum class Fit {
        Stretch,
        Contain,  // keeps its shape, and shows whole
        Cover,    // keeps its shape, and is cropped
        Slice,    // keeps its border; the middle stretches
        Tile,
    };
    enum class Fill { Whole, Horizontal, Vertical, Radial };

    ImagePtr image;
    Color color{1};
    Fit fit = Fit::Stretch;
    float border = 0;      // Slice: pixels of the image, on each side
    float imageScale = 1;  // Slice and Tile: canvas units for one pixel of the image
    bool hollow = false;   // Slice: the middle is not drawn

    // Part of a stretched or contained picture.
    Fill fill = Fill::Whole;
    float fillAmount = 1;
    int fillOrigin = 0;  // linear: 0 left or bottom, 1 the other end; radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;

    void Paint(Painter& painter, const Placement& placement, Color tint) const override;

private:
    void PaintSlices(Painter& painter, const Placement& placement) const;
    void PaintTiles(Painter& painter, const Placement& placement) const;
    void PaintFilled(Painter& painter, const Placement& placement) const;
    void PaintSector(Painter& painter, const Placement& placement) const;
    Vec2 ImageSize() const { return Vec2(image->width(), image->height()); }
};

}  // namespace dusk
