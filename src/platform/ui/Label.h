#pragma once

#include <memory>
#include <string>

#include "platform/ui/TextStyle.h"
#include "platform/ui/Widget.h"

namespace dusk {

struct TextLayout;

// A text in the widget's rectangle. Writing a field costs nothing: it is laid out only when drawn or measured.
class Label : public WidgetPart {
public:
    std::string text;  // UTF-8
    TextStyle style;
    Color color{1};
    float outline = 0;               // canvas units
    Vec2 shadow;                     // its offset; zero for none
    Color edgeColor{0, 0, 0, 0.8f};  // of the outline and the shadow
    // Above 0: in a Stack, the widget is as wide as the text, up to this.
    float hugWidth = 0;

    // On one line, at full size.
    float NaturalWidth() const;
    const TextLayout& LayOut(Vec2 box) const;

    void Paint(Painter& painter, const Placement& placement, Color tint) const override;

private:
    struct Cache;
    const TextLayout& Cached(std::shared_ptr<const Cache>& cache, Vec2 box) const;

    mutable std::shared_ptr<const Cache> boxed_, unbounded_;
};

}  // namespace dusk
