/*
 * Draws a text from a layout that is kept until the text, style or box differs from what it was
 * made for.
 */
#include "platform/ui/Label.h"

#include "platform/ui/Painter.h"
#include "platform/ui/TextLayout.h"

namespace dusk {

struct Label::Cache {
    std::string text;
    TextStyle style;
    Vec2 box;
    TextLayout layout;
};

const TextLayout& Label::Cached(std::shared_ptr<const Cache>& cache, Vec2 box) const {
    // The fields are public and change without notice, so they are compared with copies. A new
    // layout replaces the old one, so a reference returned earlier may end there.
    if (!cache || cache->text != text || cache->style != style || cache->box != box) {
        cache = std::make_shared<const Cache>(Cache{text, style, box, LayOutText(text, style, box)});
    }
    return cache->layout;
}

const TextLayout& Label::LayOut(Vec2 box) const { return Cached(boxed_, box); }

// A cache of its own keeps measuring from displacing the drawn layout.
float Label::NaturalWidth() const { return Cached(unbounded_, Vec2(1e5f)).extent.x; }

void Label::Paint(Painter& painter, const Placement& placement, Color tint) const {
    if (text.empty()) return;
    const TextLayout& layout = LayOut(placement.size);
    const Color edge{Vec3(edgeColor), edgeColor.a * color.a * tint.a};

    if (shadow != Vec2(0)) {
        painter.Text(layout, placement.Part({shadow.x, shadow.y, placement.size.x, placement.size.y}), edge, outline);
    }
    if (outline > 0) painter.Text(layout, placement, edge, outline);
    painter.Text(layout, placement, color * tint);
}

}  // namespace dusk
