#include "shell/debug/ShowSkin.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace dusk {
namespace {

constexpr float kSpacing = 8;

void BuildSample(Object& cell, const ShowSkin::Style& style) {
    cell.Add<Widget>();
    auto& picture = cell.Add<Picture>();
    picture.image = style.image;
    picture.fit = Picture::Fit::Slice;
    picture.border = style.border;
    picture.imageScale = 0.4f;

    auto& name = cell.Add<Label>();
    name.text = style.name;
    name.style.size = 14;
    name.outline = 2;
    name.edgeColor = Color(0, 0, 0, 1);
    cell.Add<Toggle>().onChange.Add({&name, [&name](bool isOn) { name.color = isOn ? Rgb(0xFFEB04) : Color(1); }});
}

}  // namespace

void ShowSkin::Start() {
    auto& grid = object().Add<Grid>();
    grid.cellSize = kCellSize;
    grid.spacing = Vec2(kSpacing);
    grid.columns = std::max(int((grid.widget().LaidOutSize().x + kSpacing) / (kCellSize.x + kSpacing)), 1);
    for (const Style& style : skin) object().AddChild(style.name, [&](Object& cell) { BuildSample(cell, style); });
}

}  // namespace dusk
