#pragma once

#include <string>

#include "platform/render/Image.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/Widget.h"

namespace dusk {

// Drawing with no objects, in pixels: call these from Redraw. What they draw lasts one frame, over every canvas.
class Sketch {
public:
    // With no image, a plain colour. It turns anticlockwise about its centre.
    static void Draw(Rect rect, ImagePtr image, Color color = Color(1), float degrees = 0);
    static void Write(Rect rect, std::string text, const TextStyle& style, Color color = Color(1));

    // For the frame loop.
    static void Clear();
    static void Paint(Painter& painter);
};

}  // namespace dusk
