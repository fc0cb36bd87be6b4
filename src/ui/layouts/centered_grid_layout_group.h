#pragma once

#include "engine/ui/grid_layout_group.h"

namespace game {

// A grid layout that centres the whole grid in the padded container (or aligns it by the child
// alignment), can centre an incomplete last row or column, and can shrink every cell by one common factor
// (never below 0.01) so the grid fits. It keeps the base grid's settings and preferred size; the grid always
// fills from the top-left (the start corner is not used).
class CenteredGridLayoutGroup final : public engine::GridLayoutGroup {
public:
    bool centerGrid() const { return centerGrid_; }
    void SetCenterGrid(bool value) { SetProperty(centerGrid_, value); }
    bool autoControlChildSize() const { return autoControlChildSize_; }
    void SetAutoControlChildSize(bool value) { SetProperty(autoControlChildSize_, value); }
    bool centerLastRow() const { return centerLastRow_; }
    void SetCenterLastRow(bool value) { SetProperty(centerLastRow_, value); }
    bool centerLastColumn() const { return centerLastColumn_; }
    void SetCenterLastColumn(bool value) { SetProperty(centerLastColumn_, value); }
    // Kept with the configuration; the placement does not consult it.
    bool centerSingleItem() const { return centerSingleItem_; }
    void SetCenterSingleItem(bool value) { centerSingleItem_ = value; }

    void SetLayoutHorizontal() override { PlaceAlongAxis(0); }
    void SetLayoutVertical() override { PlaceAlongAxis(1); }

private:
    struct Grid {
        int rows = 1;
        int columns = 1;
        float scale = 1;
    };
    // Rows, columns and cell scale for the child count in the padded room.
    Grid Measure(int count, engine::Vector2 room) const;
    float ScaleFor(int rows, int columns, engine::Vector2 room) const;
    void PlaceAlongAxis(int axis);

    bool centerGrid_ = true;
    bool autoControlChildSize_ = true;
    bool centerLastRow_ = true;
    bool centerLastColumn_ = true;
    bool centerSingleItem_ = true;
};

}  // namespace game
