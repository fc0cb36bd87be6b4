/*
 * Chooses a shape and cell scale for the children, then writes each child's position and size
 * along one axis. The horizontal and vertical layout passes both run the whole calculation and
 * differ only in the axis they write, so no result is carried from one to the other. Measure picks
 * the rows and columns, asking ScaleFor how far the cells must shrink, and PlaceAlongAxis turns
 * that into offsets.
 */
#include "ui/layouts/centered_grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace game {

namespace {

constexpr float kMinScale = 0.01f;
constexpr float kScaleTolerance = 0.001f;

// Rounds up so that a partly filled line still counts: 7 children by 3 give (7 + 2) / 3 = 3 lines.
// The divisor must not be 0.
int CeilDiv(int count, int by) {
    return (count + by - 1) / by;
}

// The share of need that avail covers, or 1 when it covers all.
float Fit(float avail, float need) {
    return need > 0 && avail < need ? avail / need : 1.0f;
}

}  // namespace

// The tighter axis decides, and the cap of 1 means cells are never enlarged. Three columns of 100
// with gaps of 10 need 320, so a room 240 wide gives 0.75 unless the height asks for less.
float CenteredGridLayoutGroup::ScaleFor(int rows, int columns, engine::Vector2 room) const {
    const engine::Vector2 cell = cellSize();
    const engine::Vector2 gap = spacing();
    const float width = cell.x * static_cast<float>(columns) + gap.x * static_cast<float>(columns - 1);
    const float height = cell.y * static_cast<float>(rows) + gap.y * static_cast<float>(rows - 1);
    return std::min({Fit(room.x, width), Fit(room.y, height), 1.0f});
}

CenteredGridLayoutGroup::Grid CenteredGridLayoutGroup::Measure(int count, engine::Vector2 room) const {
    const engine::Vector2 cell = cellSize();
    const engine::Vector2 gap = spacing();
    const bool horizontalStart = startAxis() == Axis::Horizontal;
    Grid grid;
    if (constraint() == Constraint::FixedRowCount) {
        grid.rows = constraintCount();
        grid.columns = CeilDiv(count, grid.rows);
    } else if (constraint() == Constraint::FixedColumnCount) {
        grid.columns = constraintCount();
        grid.rows = CeilDiv(count, grid.columns);
    } else if (autoControlChildSize_) {
        float best = 0.0f;
        for (int k = 1; k <= count; ++k) {
            const int columns = horizontalStart ? k : CeilDiv(count, k);
            const int rows = horizontalStart ? CeilDiv(count, k) : k;
            const float t = ScaleFor(rows, columns, room);
            // A shape has to win by more than the tolerance, so rounding noise is no gain. With
            // four cells of 100, gaps of 10 and a 320 by 450 room filled by rows, one to three
            // columns all score 1 and the tie rule advances to three; four need 430 and score
            // 0.74.
            if (t > best + kScaleTolerance) {
                grid = {rows, columns, t};
                best = t;
            } else if (std::fabs(t - best) < kScaleTolerance) {
                // As good: prefer more lines along the start axis while they still fit unscaled.
                const bool wider = horizontalStart && columns > grid.columns &&
                                   room.x + 0.1f >= cell.x * static_cast<float>(columns) +
                                                        gap.x * static_cast<float>(columns - 1);
                const bool taller =
                    !horizontalStart && rows > grid.rows &&
                    room.y + 0.1f >= cell.y * static_cast<float>(rows) + gap.y * static_cast<float>(rows - 1);
                if (wider || taller) grid = {rows, columns, best};
            }
        }
        return grid;
    } else {
        const int along = horizontalStart ? 0 : 1;
        // A line of n cells has n - 1 gaps, so one gap is added before dividing: a room of 320
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3, not 2. The 0.001 keeps an exact
        // fit from rounding down.
        int fit =
            static_cast<int>(std::floor((room[along] + gap[along] + 0.001f) / (gap[along] + cell[along])));
        if (fit < 2) fit = 1;
        const int lines = count < 1 ? 1 : std::min(fit, count);
        if (horizontalStart) {
            grid.columns = lines;
            grid.rows = CeilDiv(count, lines);
        } else {
            grid.rows = lines;
            grid.columns = CeilDiv(count, lines);
        }
        return grid;
    }
    grid.scale = autoControlChildSize_ ? ScaleFor(grid.rows, grid.columns, room) : 1.0f;
    return grid;
}

void CenteredGridLayoutGroup::PlaceAlongAxis(int axis) {
    const std::vector<engine::RectTransform*>& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const engine::RectOffset& pad = padding();
    const engine::Vector2 size = rectTransform().rect().size();
    const engine::Vector2 room{std::max(size.x - static_cast<float>(pad.horizontal()), 0.0f),
                               std::max(size.y - static_cast<float>(pad.vertical()), 0.0f)};
    const Grid grid = Measure(count, room);
    const float scale = std::clamp(grid.scale, kMinScale, 1.0f);
    const engine::Vector2 gap = spacing();
    const float w = cellSize().x * scale;
    const float h = cellSize().y * scale;
    const float gridWidth =
        w * static_cast<float>(grid.columns) + gap.x * static_cast<float>(grid.columns - 1);
    const float gridHeight = h * static_cast<float>(grid.rows) + gap.y * static_cast<float>(grid.rows - 1);
    // Negative when the grid is larger than the room; centring then spreads the overflow equally
    // over both sides.
    const float freeX = room.x - gridWidth;
    const float freeY = room.y - gridHeight;
    float ox = freeX * 0.5f;
    float oy = freeY * 0.5f;
    if (!centerGrid_) {
        // The remainder by 3 is the horizontal step and the quotient the vertical one, each worth
        // half the free space: 5 gives 2 and 1, so the grid sits at the right edge, halfway down.
        const int alignment = static_cast<int>(childAlignment());
        ox = freeX * 0.5f * static_cast<float>(alignment % 3);
        oy = freeY * 0.5f * static_cast<float>(alignment / 3);
    }
    const bool horizontalStart = startAxis() == Axis::Horizontal;
    for (int i = 0; i < count; ++i) {
        int column = 0;
        int row = 0;
        float extraX = 0.0f;
        float extraY = 0.0f;
        if (horizontalStart) {
            column = i % grid.columns;
            row = i / grid.columns;
            // Counts the children from this row onward, so in the last row it is that row's own
            // count. Seven children in three columns leave 1; with cells of 100 and gaps of 10 it
            // shifts by (320 - 100) / 2 = 110.
            const int remaining = count - grid.columns * row;
            if (centerLastRow_ && row == grid.rows - 1 && remaining < grid.columns)
                extraX = (gridWidth -
                          (w * static_cast<float>(remaining) + gap.x * static_cast<float>(remaining - 1))) *
                         0.5f;
        } else {
            row = i % grid.rows;
            column = i / grid.rows;
            const int remaining = count - grid.rows * column;
            if (centerLastColumn_ && column == grid.columns - 1 && remaining < grid.rows)
                extraY = (gridHeight -
                          (h * static_cast<float>(remaining) + gap.y * static_cast<float>(remaining - 1))) *
                         0.5f;
        }
        engine::RectTransform& child = *children[static_cast<size_t>(i)];
        if (axis == 0) {
            SetChildAlongAxis(
                child, 0,
                extraX + ox + static_cast<float>(pad.left) + (w + gap.x) * static_cast<float>(column), w);
        } else {
            SetChildAlongAxis(
                child, 1, extraY + oy + static_cast<float>(pad.top) + (h + gap.y) * static_cast<float>(row),
                h);
        }
    }
}

}  // namespace game
