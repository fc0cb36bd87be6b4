#pragma once

#include <memory>

#include "ui/lists/scroll_axis.h"

namespace game {

class QLS_Data;
class QLS_PlaceHolder;

// Whether an entry intersects the viewport at the data source's captured content position; an entry
// touching the viewport's edge counts.
class IQLS_Visible {
public:
    virtual ~IQLS_Visible() = default;
    virtual bool IsVisible(const QLS_PlaceHolder& placeHolder, const QLS_Data& scrollData) = 0;
};

class QLS_VisibleVertical final : public IQLS_Visible {
public:
    bool IsVisible(const QLS_PlaceHolder& placeHolder, const QLS_Data& scrollData) override;
};

class QLS_VisibleHorizontal final : public IQLS_Visible {
public:
    bool IsVisible(const QLS_PlaceHolder& placeHolder, const QLS_Data& scrollData) override;
};

// Every entry is visible.
class IqlsVisibleDefault final : public IQLS_Visible {
public:
    bool IsVisible(const QLS_PlaceHolder& /*placeHolder*/, const QLS_Data& /*scrollData*/) override {
        return true;
    }
};

class QLS_VisibleFactory {
public:
    QLS_VisibleFactory() = delete;
    static std::unique_ptr<IQLS_Visible> Build(ScrollAxis axis);
};

}  // namespace game
