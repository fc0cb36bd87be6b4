#pragma once

#include "ui/lists/iqls_cursor.h"

namespace game {

// The layout of the recycling list along one scroll axis: items fill a line across the axis (a row of a
// vertical list, a column of a horizontal one) as far as their template allows, lines are centred in the
// viewport across the axis and follow each other along it; a gap entry ends the line and adds its
// spacing. A list that begins with a gap or holds two gaps in a row is refused: it is logged and nothing
// moves. The content keeps its size across the axis.
class QLS_LineCursor : public IQLS_Cursor {
public:
    engine::Vector2 CalculateAnchoredPosition(const QLS_PlaceHolderList& placeHolders,
                                              const QLS_Data& scrollData) override;

protected:
    explicit QLS_LineCursor(ScrollAxis axis);

private:
    class Pass;
    ScrollAxis axis_;
};

// Rows left to right, stacked downwards.
class QLS_CursorVertical final : public QLS_LineCursor {
public:
    QLS_CursorVertical() : QLS_LineCursor(ScrollAxis::Vertical) {}
};

// Columns top to bottom, placed rightwards.
class QLS_CursorHorizontal final : public QLS_LineCursor {
public:
    QLS_CursorHorizontal() : QLS_LineCursor(ScrollAxis::Horizontal) {}
};

}  // namespace game
