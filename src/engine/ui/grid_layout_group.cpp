/*
 * Measures and places a grid of equal cells in the layout's four steps. The two Calculate methods
 * turn the child count into columns and rows and report the extents they need. SetCellsAlongAxis
 * then only sizes the children on the horizontal pass and positions them on both axes on the
 * vertical one. The order matters: the flexible row count and the final placement read the
 * rectangle's width, which must be settled by then.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Rounds up for counts of zero or more: 7 by 3 is 9 / 3 = 3, and 0 by 3 is 0. The divisor must be
// at least 1, which SetConstraintCount ensures for constraintCount_.
int CeilDiv(int count, int by) {
    return (count + by - 1) / by;
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // Ten children give a root of about 3.16 and so 4 preferred columns, while the minimum
        // stays at one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // Each column brings a gap and the last gap is taken off again: 3 columns of 100 with spacing
    // 10 need 110 * 3 - 10 = 320, plus padding.
    const auto extent = [&](int columns) {
        return static_cast<float>(padding().horizontal()) +
               (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
    };
    SetLayoutInputForAxis(extent(minColumns), extent(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // One spacing is added because the last cell needs no gap after it. An unpadded width of
        // 320 with cells of 100 and spacing 10 gives 330.001 / 110, so 3 per row; the 0.001 keeps
        // rounding error from turning an exact fit into 2. A width too small for one cell still
        // counts as 1, which also keeps the divisor below valid.
        const float width = rectTransform().rect().width;
        const int perRow = std::max(
            1, static_cast<int>(
                   std::floor((width - static_cast<float>(padding().horizontal()) + spacing_.x + 0.001f) /
                              (cellSize_.x + spacing_.x))));
        rows = CeilDiv(count, perRow);
    }
    const float extent = static_cast<float>(padding().vertical()) +
                         (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    SetLayoutInputForAxis(extent, extent, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& children = rectChildren();
    if (axis == 0) {
        // Sizes first; the positions of both axes are set in the vertical pass, which knows the width.
        for (RectTransform* child : children) {
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const int count = static_cast<int>(children.size());
    const Vector2 size = rectTransform().rect().size();
    // The same fit as in CalculateLayoutInputVertical, for either axis.
    const auto fitting = [&](int along) {
        const float room =
            size[along] - static_cast<float>(along == 0 ? padding().horizontal() : padding().vertical());
        return std::max(1, static_cast<int>(std::floor((room + spacing_[along] + 0.001f) /
                                                       (cellSize_[along] + spacing_[along]))));
    };
    int columns = 1;
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = count > columns ? CeilDiv(count, columns) : 1;
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = count > rows ? CeilDiv(count, rows) : 1;
    } else {
        columns = fitting(0);
        rows = fitting(1);
    }
    // Relies on the order of Corner: odd values are the right corners, and values from 2 up are
    // the lower ones. LowerRight is 3, so both flags become 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perLine = 1;
    int usedColumns = 1;
    int usedRows = 1;
    if (startAxis_ == Axis::Horizontal) {
        perLine = columns;
        // Counts only the cells that are filled, so that alignment works on the real content: 2
        // children where 5 columns fit use 2 columns, and the block is as wide as those two.
        usedColumns = std::clamp(columns, 1, std::max(1, count));
        usedRows = std::clamp(rows, 1, std::max(1, CeilDiv(count, perLine)));
    } else {
        perLine = rows;
        usedRows = std::clamp(rows, 1, std::max(1, count));
        usedColumns = std::clamp(columns, 1, std::max(1, CeilDiv(count, perLine)));
    }
    const Vector2 required{
        static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x,
        static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 per line, child 4 lands in column 1 of row 1 when filling by rows, and in row 1
        // of column 1 when filling by columns.
        int column = startAxis_ == Axis::Horizontal ? i % perLine : i / perLine;
        int row = startAxis_ == Axis::Horizontal ? i / perLine : i % perLine;
        // Starting from the right or the bottom mirrors the index within the used cells: of 3
        // columns, 0 becomes 2 and 2 becomes 0.
        if (cornerX == 1) column = usedColumns - 1 - column;
        if (cornerY == 1) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0,
                          start.x + (cellSize_.x + spacing_.x) * static_cast<float>(column), cellSize_.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1,
                          start.y + (cellSize_.y + spacing_.y) * static_cast<float>(row), cellSize_.y);
    }
}

}  // namespace engine
