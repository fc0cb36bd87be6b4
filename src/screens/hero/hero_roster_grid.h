#pragma once

#include <optional>

#include "engine/ui/grid_layout_group.h"

namespace game {

// What the height of a roster container depends on: its grid and its width.
struct HeroRosterGrid {
    float cellWidth = 0;
    float cellHeight = 0;
    float spacingX = 0;
    float spacingY = 0;
    int paddingHorizontal = 0;
    int paddingVertical = 0;
    // The grid's fixed column count, when it has one.
    std::optional<int> fixedColumns;
    float containerWidth = 0;

    static HeroRosterGrid Of(const engine::GridLayoutGroup& grid, float containerWidth);

    // Fixed columns, else as many cells as the width holds; fewer than 2 count as 1.
    int Columns() const;
    // rows x cell height + vertical padding + spacing x (rows - 1); 0 without cards.
    float HeightFor(int cards) const;
};

}  // namespace game
