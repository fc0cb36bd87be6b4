#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/ui/layout_group.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

// Lays children out like words of a paragraph: left to right in rows that wrap when the next child would
// not fit (0.01 of tolerance) or a row holds maxPerRow, each row aligned horizontally by the child alignment
// and its children centred vertically in it; sizes are left alone. With maxVisibleRows above 0 it wraps
// itself at creation in a built clipped vertical scroll viewport ("<name>_Viewport") that grows row by row
// up to that many rows and scrolls back to the top whenever the row count changes. The height its rows
// overflow moves moveUpOnGrow up by upShare of it and moveDownOnGrow down by the rest. Configure before
// the object first becomes active.
class CenteredFlowLayoutGroup final : public engine::LayoutGroup {
public:
    struct Row {
        int Start = 0;
        int Count = 0;
        float Width = 0;
        float Height = 0;
    };

    engine::Vector2 Spacing() const { return spacing_; }
    void SetSpacing(engine::Vector2 spacing) { SetProperty(spacing_, spacing); }
    // 0 or less: no limit.
    void SetMaxPerRow(int count) { SetProperty(maxPerRow_, count); }
    void SetGrowDownward(bool value) { SetProperty(growDownward_, value); }
    void SetMaxVisibleRows(int rows) { maxVisibleRows_ = rows; }
    void SetMoveUpOnGrow(std::vector<engine::RectTransform*> rects);
    void SetMoveDownOnGrow(std::vector<engine::RectTransform*> rects);
    void SetUpShare(float share) { upShare_ = share; }
    bool IsScrolling() const { return static_cast<bool>(viewport_); }
    engine::RectTransform* viewport() const { return viewport_.Get(); }
    engine::ScrollRect* scrollRect() const { return scroll_.Get(); }
    const std::vector<Row>& rows() const { return rows_; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { ArrangeChildren(); }
    void SetLayoutVertical() override { ArrangeChildren(); }

    void Awake() override;

private:
    void BuildRows();
    float TotalRowsHeight() const;
    float TopMargin() const;
    void ArrangeChildren();
    // The viewport's height for that many rows (0 when not scrolling).
    float ResizeViewport(int rowCount);
    void MoveNeighbours(float overflow);
    void BuildViewport();

    engine::Vector2 spacing_{20.0f, 20.0f};
    int maxPerRow_ = 0;
    bool growDownward_ = true;
    int maxVisibleRows_ = 2;
    std::vector<engine::Ref<engine::RectTransform>> moveUpOnGrow_;
    std::vector<engine::Ref<engine::RectTransform>> moveDownOnGrow_;
    float upShare_ = 0.5f;

    std::vector<Row> rows_;
    bool captured_ = false;
    std::vector<engine::Vector2> capturedUp_;
    std::vector<engine::Vector2> capturedDown_;
    engine::Ref<engine::RectTransform> viewport_;
    engine::Ref<engine::ScrollRect> scroll_;
    float capturedHeight_ = 0;
    int lastRowCount_ = -1;
};

}  // namespace game
