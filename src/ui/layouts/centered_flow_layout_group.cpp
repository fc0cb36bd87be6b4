/*
 * Places children in centred rows that wrap at the available width, and pushes neighbouring rects
 * aside when the rows outgrow their space. Each layout pass rebuilds the rows from the current
 * child sizes, then positions the children, then passes the overflow to the neighbours. With a
 * limit on visible rows, Awake first wraps the group in a scrolling viewport, whose height follows
 * the row count up to that limit. The height captured at that moment is the baseline for margins
 * and overflow.
 */
#include "ui/layouts/centered_flow_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace game {

namespace {

// Slack for float rounding, so a row that fits exactly is not wrapped.
constexpr float kFitTolerance = 0.01f;
constexpr float kMoveTolerance = 0.00001f;

engine::Vector2 SizeOf(const engine::RectTransform& rect) {
    return rect.rect().size();
}

}  // namespace

void CenteredFlowLayoutGroup::SetMoveUpOnGrow(std::vector<engine::RectTransform*> rects) {
    // Set the lists before the first arrangement: resting positions are captured once and matched
    // to the rects by index.
    moveUpOnGrow_.assign(rects.begin(), rects.end());
}

void CenteredFlowLayoutGroup::SetMoveDownOnGrow(std::vector<engine::RectTransform*> rects) {
    moveDownOnGrow_.assign(rects.begin(), rects.end());
}

void CenteredFlowLayoutGroup::BuildRows() {
    rows_.clear();
    const float available = rectTransform().rect().width - static_cast<float>(padding().horizontal());
    const std::vector<engine::RectTransform*>& children = rectChildren();
    Row row;
    for (size_t i = 0; i < children.size(); ++i) {
        const engine::Vector2 size = SizeOf(*children[i]);
        // A row's first child skips the checks, so a child wider than the group gets a row of its
        // own and no row is empty.
        if (row.Count > 0) {
            const bool full = maxPerRow_ > 0 && row.Count >= maxPerRow_;
            // With 300 available, spacing 10 and children 100 wide, the second needs 210 and
            // stays; the third needs 320 and starts a new row.
            const bool noRoom = available + kFitTolerance < row.Width + spacing_.x + size.x;
            if (full || noRoom) {
                rows_.push_back(row);
                row = Row{static_cast<int>(i), 0, 0, 0};
            }
        }
        row.Height = std::max(row.Height, size.y);
        // Spacing counts only between children, so the width has no trailing gap to upset the
        // centring.
        row.Width += size.x + (row.Count > 0 ? spacing_.x : 0.0f);
        ++row.Count;
    }
    // The loop stores a row only when the next one starts, so the last is added here.
    if (row.Count > 0) rows_.push_back(row);
}

float CenteredFlowLayoutGroup::TotalRowsHeight() const {
    float total = 0.0f;
    for (size_t i = 0; i < rows_.size(); ++i) total += rows_[i].Height + (i > 0 ? spacing_.y : 0.0f);
    return total;
}

float CenteredFlowLayoutGroup::TopMargin() const {
    if (!IsScrolling()) return 0.0f;
    const float firstRow = rows_.empty() ? 0.0f : rows_.front().Height;
    // The gap that puts a single row where the alignment wants it in the captured height: height
    // 200, row 100 and alignment 0.5 give 50. A row taller than the captured height gives 0.
    return std::max((capturedHeight_ - firstRow) * GetAlignmentOnAxis(1), 0.0f);
}

void CenteredFlowLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    float widest = 0.0f;
    // The widest single child is the smallest width at which none sticks out; rows adapt to
    // whatever width is granted.
    for (const engine::RectTransform* child : rectChildren()) widest = std::max(widest, SizeOf(*child).x);
    const float width = widest + static_cast<float>(padding().horizontal());
    SetLayoutInputForAxis(width, width, -1, 0);
}

void CenteredFlowLayoutGroup::CalculateLayoutInputVertical() {
    // Rows depend on the group's width, so they are rebuilt here once the horizontal pass may have
    // changed it.
    BuildRows();
    // When scrolling, the same margin goes above and below the rows in place of the vertical
    // padding.
    const float paddingPart = IsScrolling() ? 2.0f * TopMargin() : static_cast<float>(padding().vertical());
    const float height = TotalRowsHeight() + paddingPart;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void CenteredFlowLayoutGroup::ArrangeChildren() {
    BuildRows();
    if (rows_.empty()) {
        // Without children the viewport returns to its captured height and the neighbours to their
        // resting places.
        ResizeViewport(0);
        MoveNeighbours(0.0f);
        return;
    }
    const engine::Vector2 size = rectTransform().rect().size();
    const engine::RectOffset& pad = padding();
    const float innerHeight = size.y - static_cast<float>(pad.vertical());
    const float vertical = GetAlignmentOnAxis(1);
    const float horizontal = GetAlignmentOnAxis(0);
    float y = 0.0f;
    if (IsScrolling()) {
        y = TopMargin();
    } else {
        // Growing downward aligns the first row alone, so it stays put as rows are added. With
        // inner height 300, two rows of 100, spacing 10 and alignment 0.5, the start is 100 below
        // the top padding; aligning the whole block of 210 gives 45.
        const float block = growDownward_ ? rows_.front().Height : TotalRowsHeight();
        y = vertical * (innerHeight - block) + static_cast<float>(pad.top);
    }
    const std::vector<engine::RectTransform*>& children = rectChildren();
    for (const Row& row : rows_) {
        // Each row is aligned by its own width, so a short last row is centred too when the
        // alignment is 0.5.
        float x = horizontal * (size.x - static_cast<float>(pad.horizontal()) - row.Width) +
                  static_cast<float>(pad.left);
        for (int i = row.Start; i < row.Start + row.Count; ++i) {
            engine::RectTransform& child = *children[static_cast<size_t>(i)];
            const engine::Vector2 childSize = SizeOf(child);
            SetChildAlongAxis(child, 0, x);
            // A lower child is centred in its row: 60 high in a row of 100 starts 20 further down.
            SetChildAlongAxis(child, 1, y + (row.Height - childSize.y) * 0.5f);
            x += childSize.x + spacing_.x;
        }
        y += spacing_.y + row.Height;
    }
    float extent = 0.0f;
    float compared = innerHeight;
    if (IsScrolling()) {
        extent = ResizeViewport(static_cast<int>(rows_.size()));
        compared = capturedHeight_;
    } else if (growDownward_) {
        // After the loop y lies one spacing past the last row; removing that and the top padding
        // gives the block's lower edge. In the example above this is 310, which overflows the 300
        // by 10.
        extent = y - spacing_.y - static_cast<float>(pad.top);
    } else {
        extent = TotalRowsHeight();
    }
    MoveNeighbours(std::max(extent - compared, 0.0f));
}

float CenteredFlowLayoutGroup::ResizeViewport(int rowCount) {
    engine::RectTransform* port = viewport_.Get();
    if (port == nullptr) return 0.0f;
    // The loop below indexes the stored rows, so rowCount must not exceed their number.
    const int visible = std::min(rowCount, maxVisibleRows_);
    float height = capturedHeight_;
    // One row or none keeps the captured height. With captured height 200, rows of 100, spacing 10
    // and a margin of 50, two visible rows give 100 + 210 = 310.
    if (visible > 1) {
        float rowsHeight = 0.0f;
        for (int i = 0; i < visible; ++i)
            rowsHeight += rows_[static_cast<size_t>(i)].Height + (i > 0 ? spacing_.y : 0.0f);
        height = 2.0f * TopMargin() + rowsHeight;
    }
    // The size is written only on a real difference, so a repeated pass with the same rows changes
    // nothing.
    if (!engine::Mathf::Approximately(port->rect().height, height))
        port->SetSizeWithCurrentAnchors(1, height);
    // A new row count scrolls back to the top, where 1 is the top; otherwise the player's scroll
    // position is kept.
    if (rowCount != lastRowCount_) {
        lastRowCount_ = rowCount;
        if (engine::ScrollRect* scroll = scroll_.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    }
    return height;
}

void CenteredFlowLayoutGroup::MoveNeighbours(float overflow) {
    if (!captured_) {
        // A missing rect still takes a slot, which keeps both lists aligned by index.
        for (const auto& rect : moveUpOnGrow_)
            capturedUp_.push_back(rect ? rect->anchoredPosition() : engine::Vector2{0.0f});
        for (const auto& rect : moveDownOnGrow_)
            capturedDown_.push_back(rect ? rect->anchoredPosition() : engine::Vector2{0.0f});
        captured_ = true;
    }
    const auto move = [](const std::vector<engine::Ref<engine::RectTransform>>& rects,
                         const std::vector<engine::Vector2>& captured, float shift) {
        for (size_t i = 0; i < rects.size() && i < captured.size(); ++i) {
            engine::RectTransform* rect = rects[i].Get();
            if (rect == nullptr) continue;
            // Measured from the captured position, not the current one, so repeated passes do not
            // add up and zero overflow restores the resting place.
            const engine::Vector2 target = captured[i] + engine::Vector2{0.0f, shift};
            if (engine::VectorMath::Distance(rect->anchoredPosition(), target) > kMoveTolerance)
                rect->SetAnchoredPosition(target);
        }
    };
    move(moveUpOnGrow_, capturedUp_, upShare_ * overflow);
    // The two shifts together open exactly the overflow: with 60 and an up share of 0.25, one list
    // moves up 15 and the other down 45.
    move(moveDownOnGrow_, capturedDown_, upShare_ * overflow - overflow);
}

void CenteredFlowLayoutGroup::Awake() {
    if (maxVisibleRows_ > 0) BuildViewport();
}

void CenteredFlowLayoutGroup::BuildViewport() {
    engine::Transform* parent = transform()->parent();
    if (parent == nullptr) return;
    engine::RectTransform& group = rectTransform();
    // A parent that already scrolls this group is its viewport, so a second one is not nested
    // inside it.
    if (const auto* existing = parent->gameObject()->GetComponent<engine::ScrollRect>();
        existing != nullptr && existing->content() == &group)
        return;
    // Must be read before the group is reparented and its anchors change.
    capturedHeight_ = group.rect().height;
    engine::GameObject* object = engine::GameObject::Create(name() + "_Viewport");
    object->SetLayer(gameObject()->layer());
    object->SetParent(parent->gameObject(), false);
    // Takes the group's place among its siblings, which has to be read while the group is still
    // there.
    object->transform()->SetSiblingIndex(transform()->GetSiblingIndex());
    auto* port = object->AddComponent<engine::RectTransform>();
    port->SetAnchorMin(group.anchorMin());
    port->SetAnchorMax(group.anchorMax());
    port->transform()->SetLocalRotation(transform()->localRotation());
    port->transform()->SetLocalScale(transform()->localScale());
    port->SetSizeDelta(group.sizeDelta());
    // With the pivot on the top edge, later height changes extend the viewport downward. The
    // position is raised to match: pivot 0.5 and height 200 add 100, which leaves the top edge
    // where it was at unit scale.
    port->SetPivot({group.pivot().x, 1.0f});
    port->SetAnchoredPosition(group.anchoredPosition() +
                              engine::Vector2{0.0f, capturedHeight_ * (1.0f - group.pivot().y)});
    object->AddComponent<engine::RectMask2D>();
    object->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    auto* scroll = object->AddComponent<engine::ScrollRect>();

    group.SetParent(port->transform(), false);
    // Stretched along the viewport's top edge with no extra width, the group takes its wrapping
    // width from the viewport.
    group.SetAnchorMin({0, 1});
    group.SetAnchorMax({1, 1});
    group.SetPivot({0.5f, 1});
    group.SetAnchoredPosition({0, 0});
    group.SetSizeDelta({0, capturedHeight_});
    auto* fitter = gameObject()->GetComponent<engine::ContentSizeFitter>();
    if (fitter == nullptr) fitter = gameObject()->AddComponent<engine::ContentSizeFitter>();
    // Width stays with the anchors, while height follows the preferred height computed from the
    // rows, which gives the scroll its range.
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::Unconstrained);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);

    scroll->SetViewport(port);
    scroll->SetContent(&group);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scroll->SetInertia(true);
    // Stored last, once the viewport is fully set up.
    viewport_ = port;
    scroll_ = scroll;
}

}  // namespace game
