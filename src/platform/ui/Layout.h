#pragma once

#include <vector>

#include "platform/ui/TextStyle.h"
#include "platform/ui/Widget.h"

namespace dusk {

// Places the shown children of its object in their order, from the top left. It takes over their anchors and position.
class Layout : public WidgetPart {
public:
    Vec2 padding;  // on both sides

    // The room that the children need.
    virtual Vec2 PreferredSize() const = 0;

protected:
    std::vector<Widget*> Members() const;
};

// One row or one column. The children keep their own sizes.
class Stack : public Layout {
public:
    bool vertical = false;
    float spacing = 0;
    Align align = Align::Start;        // of the whole run, along it
    Align crossAlign = Align::Centre;  // of each child, across it

    Vec2 PreferredSize() const override;
    void Arrange(Vec2 size) override;
};

// Rows of equal cells.
class Grid : public Layout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 1;

    Vec2 PreferredSize() const override;
    void Arrange(Vec2 size) override;
};

}  // namespace dusk
