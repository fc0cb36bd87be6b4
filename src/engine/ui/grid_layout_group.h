#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// Children in cells of one size, filled row by row (start axis horizontal) or column by column from the
// start corner. The constraint fixes the column or row count; flexible fits as many as the width allows.
// Reports as its preferred size the padded extent of about a square grid (width) and of the rows the
// width gives (height).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { SetProperty(startCorner_, corner); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { SetProperty(startAxis_, axis); }
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { SetProperty(cellSize_, size); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { SetProperty(spacing_, spacing); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetProperty(constraint_, constraint); }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count) { SetProperty(constraintCount_, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
