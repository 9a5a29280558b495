/*
 * Places an object's children in a row, a column or a grid by writing their anchors, positions
 * and, in places, sizes. Members picks the children that count, and Arrange passes them in order
 * to Put. Since the results are stored in the children, Arrange must run before they are placed.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/Label.h"

namespace dusk {
namespace {

// `corner` is the widget's top left, measured right and down from its parent's.
void Put(Widget& widget, Vec2 corner) {
    widget.anchorMin = widget.anchorMax = anchor::kTopLeft;
    // The position is that of the pivot, with y upward: a 100 by 40 widget with a central pivot
    // and its corner at 10, 20 goes to 60, -40.
    widget.position = {corner.x + widget.size.x * widget.pivot.x, -corner.y - widget.size.y * (1 - widget.pivot.y)};
}

void HugText(Widget& widget) {
    const Label* label = widget.object().Get<Label>();
    if (label && label->hugWidth > 0) widget.size.x = std::min(std::ceil(label->NaturalWidth()), label->hugWidth);
}

}  // namespace

// Asks for activeSelf, so the measure is the same while a parent is hidden.
std::vector<Widget*> Layout::Members() const {
    std::vector<Widget*> members;
    for (const Object* child : object().children()) {
        Widget* member = child->activeSelf() ? child->Get<Widget>() : nullptr;
        if (member && !member->ignoresLayout) members.push_back(member);
    }
    return members;
}

Vec2 Stack::PreferredSize() const {
    const int along = vertical ? 1 : 0;
    const std::vector<Widget*> members = Members();
    Vec2 needed;
    for (const Widget* member : members) {
        needed[along] += member->size[along] + spacing;
        needed[1 - along] = std::max(needed[1 - along], member->size[1 - along]);
    }
    // The loop adds a spacing after each member, one too many: three of 50 with a spacing of 10
    // need 170.
    if (!members.empty()) needed[along] -= spacing;
    return needed + 2.0f * padding;
}

void Stack::Arrange(Vec2 size) {
    const int along = vertical ? 1 : 0;
    const int across = 1 - along;
    const std::vector<Widget*> members = Members();
    // Must precede PreferredSize, which adds up the widths set here.
    for (Widget* member : members) HugText(*member);

    Vec2 corner;
    corner[along] = padding[along] + (size[along] - PreferredSize()[along]) * ShareOf(align);
    for (Widget* member : members) {
        const float spare = size[across] - 2 * padding[across] - member->size[across];
        corner[across] = padding[across] + spare * ShareOf(crossAlign);
        Put(*member, corner);
        corner[along] += member->size[along] + spacing;
    }
}

Vec2 Grid::PreferredSize() const {
    const int count = int(Members().size());
    // Rows round up, so 7 members in 3 columns take 3 rows. `columns` must be at least 1.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    // Without the maximum, an empty grid would come out at minus one spacing.
    return glm::max(cells * (cellSize + spacing) - spacing, 0.0f) + 2.0f * padding;
}

void Grid::Arrange(Vec2 /*size*/) {
    int index = 0;
    for (Widget* member : Members()) {
        member->size = cellSize;
        Put(*member, padding + Vec2(index % columns, index / columns) * (cellSize + spacing));
        ++index;
    }
}

}  // namespace dusk
