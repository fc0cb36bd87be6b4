#pragma once

#include <memory>
#include <vector>

#include "engine/platform/math.h"
#include "ui/lists/scroll_axis.h"

namespace game {

class QLS_Data;
class QLS_PlaceHolder;

using QLS_PlaceHolderList = std::vector<std::unique_ptr<QLS_PlaceHolder>>;

// Lays a recycling list out in one pass: writes AnchoredPosition of every item entry and returns the new
// content size.
class IQLS_Cursor {
public:
    virtual ~IQLS_Cursor() = default;
    virtual engine::Vector2 CalculateAnchoredPosition(const QLS_PlaceHolderList& placeHolders,
                                                      const QLS_Data& scrollData) = 0;
};

// Places nothing and keeps the current content size.
class IqlsCursorDefault final : public IQLS_Cursor {
public:
    engine::Vector2 CalculateAnchoredPosition(const QLS_PlaceHolderList& placeHolders,
                                              const QLS_Data& scrollData) override;
};

class QLS_CursorFactory {
public:
    QLS_CursorFactory() = delete;
    // The vertical cursor for Vertical, the horizontal one for Horizontal, else IqlsCursorDefault.
    static std::unique_ptr<IQLS_Cursor> Build(ScrollAxis axis);
};

}  // namespace game
