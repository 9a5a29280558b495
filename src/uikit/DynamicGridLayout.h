#pragma once

#include "platform/ui/Layout.h"
#include "uikit/KitComponent.h"

namespace dusk::KorvGames::GUIUtils {

// Sizes the cells of the grid on its object so that a fixed number of them fill its rectangle.
class DynamicGridLayout : public KitComponent {
public:
    int _col = 1;
    int _row = 1;

    void Wake() override {
        Grid& grid = object().Require<Grid>();
        grid.columns = _col;
        grid.cellSize = grid.widget().LaidOutSize() / Vec2(_col, _row);
    }
};

}  // namespace dusk::KorvGames::GUIUtils
