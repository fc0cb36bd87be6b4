/*
 * Works out how tall a roster container must be for a number of cards, using plain numbers copied
 * out of a grid layout group. Of takes the copy, Columns derives the cards per row and HeightFor
 * turns that into rows and a height.
 */
#include "screens/hero/hero_roster_grid.h"

#include <cmath>

namespace game {

HeroRosterGrid HeroRosterGrid::Of(const engine::GridLayoutGroup& grid, float containerWidth) {
    HeroRosterGrid metrics{.cellWidth = grid.cellSize().x,
                           .cellHeight = grid.cellSize().y,
                           .spacingX = grid.spacing().x,
                           .spacingY = grid.spacing().y,
                           .paddingHorizontal = grid.padding().horizontal(),
                           .paddingVertical = grid.padding().vertical(),
                           .fixedColumns = std::nullopt,
                           .containerWidth = containerWidth};
    if (grid.constraint() == engine::GridLayoutGroup::Constraint::FixedColumnCount)
        metrics.fixedColumns = grid.constraintCount();
    return metrics;
}

int HeroRosterGrid::Columns() const {
    int columns = 1;
    if (fixedColumns) {
        columns = *fixedColumns;
    } else if (cellWidth + spacingX > 0) {
        // The last cell has no spacing after it, hence the added spacing: width 320, padding 20,
        // cells 90 and spacing 10 give floor(310 / 100) = 3.
        columns = static_cast<int>(std::floor(
            (containerWidth - static_cast<float>(paddingHorizontal) + spacingX) / (cellWidth + spacingX)));
    }
    return columns < 2 ? 1 : columns;
}

float HeroRosterGrid::HeightFor(int cards) const {
    if (cards <= 0) return 0;
    const int columns = Columns();
    // Rounds up: 7 cards in 3 columns take (7 + 2) / 3 = 3 rows. Columns returns at least 1, so
    // the division is valid.
    const int rows = (cards + columns - 1) / columns;
    return static_cast<float>(rows) * cellHeight + static_cast<float>(paddingVertical) +
           spacingY * static_cast<float>(rows - 1);
}

}  // namespace game
