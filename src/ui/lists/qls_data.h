#pragma once

#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "ui/lists/iqls_cursor.h"
#include "ui/lists/iqls_visible.h"
#include "ui/lists/scroll_axis.h"
#include "ui/lists/vector4d.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class QLS_PlaceHolder;

// The data source of a recycling scroll list, on the scroll view's object. It owns the entries; only
// entries whose rectangles touch the viewport hold a live item from the shared pool. A layout pass places
// every entry and sizes the content along the scroll axis; a refresh releases the items of entries that
// left the view, then binds those that entered it. Scrolling refreshes through a throttle: of every
// frameBreak + 1 value-changed events, the last refreshes at once and the others defer one by 0.3 s.
// Configure (scroll view, axis) before the object first becomes active: the axis picks the cursor and
// the visibility test at creation. Main thread only.
class QLS_Data : public engine::Behaviour {
public:
    QLS_Data();
    ~QLS_Data() override;

    // Configuration.
    void SetScrollRect(engine::ScrollRect* scrollRect);
    void SetScrollType(ScrollAxis axis) { scrollType_ = axis; }
    // The padding and spacing without a new layout (as set in the editor); SetPadding / SetSpacing lay out.
    void ConfigurePadding(const Vector4D& padding) { padding_ = padding; }
    void ConfigureSpacing(engine::Vector2 spacing) { spacing_ = spacing; }
    int frameBreak() const { return frameBreak_; }
    void SetFrameBreak(int count) { frameBreak_ = count; }

    // Captured at the start of every layout and refresh.
    float ViewportWidth = 0;
    float ViewportHeight = 0;
    engine::Vector2 ContentAnchor{0.0f};
    // The entry index the three test jumps use.
    int TestIndex = 0;

    // ClearData, then AddDataRange.
    void InitData(QLS_PlaceHolderList placeHolders);
    // Returns every live item to the pool and drops the entries; the content size stays.
    void ClearData();
    // Appends the entries; then, for a non-empty list, a layout and a refresh.
    void AddDataRange(QLS_PlaceHolderList placeHolders);
    // A layout and a refresh of a non-empty list.
    void ReloadData();
    // The layout pass; items held by entries move to their new places (their data is not bound again).
    void CalculateAnchoredPosition();
    // The refresh; a failure inside is logged and dropped.
    void InitData();
    void SetupBaseData();
    void UpdateVisible();
    void UpdateContentSize(engine::Vector2 size);
    void SetPadding(const Vector4D& padding);
    void SetSpacing(engine::Vector2 spacing);
    void SetContentAnchor(engine::Vector2 position);

    void JumpToTop();
    void JumpToBottom();
    // The content position showing the entry at the viewport's start, end or centre, clamped to
    // [0, content size] along the scroll axis; (0, 0) without an entry or a scroll view.
    engine::Vector2 GetPlaceholderTopAnchorPosition(const QLS_PlaceHolder* placeHolder) const;
    engine::Vector2 GetPlaceholderBottomAnchorPosition(const QLS_PlaceHolder* placeHolder) const;
    engine::Vector2 GetPlaceholderMiddleAnchorPosition(const QLS_PlaceHolder* placeHolder) const;
    void JumpToPlaceholderTop(const QLS_PlaceHolder* placeHolder);
    void JumpToPlaceholderBottom(const QLS_PlaceHolder* placeHolder);
    void JumpToPlaceholderMiddle(const QLS_PlaceHolder* placeHolder);
    // Indices outside the entry list do nothing.
    void JumpToTopElementIndex(int index);
    void JumpToBottomElementIndex(int index);
    void JumpToMiddleElementIndex(int index);
    void JumpToElementTopTest() { JumpToTopElementIndex(TestIndex); }
    void JumpToElementBottomTest() { JumpToBottomElementIndex(TestIndex); }
    void JumpToElementMiddleTest() { JumpToMiddleElementIndex(TestIndex); }

    engine::ScrollRect* scrollRect() const { return scrollRect_.Get(); }
    engine::RectTransform* ContentRect() const;
    engine::RectTransform* ViewportRect() const;
    ScrollAxis ScrollType() const { return scrollType_; }
    engine::Vector2 Spacing() const { return spacing_; }
    const Vector4D& Padding() const { return padding_; }
    engine::Vector2 ContentSize() const { return contentSize_; }
    // Without touching the content rectangle.
    void SetContentSize(engine::Vector2 size) { contentSize_ = size; }
    const QLS_PlaceHolderList& placeHolders() const { return placeHolders_; }

    // The throttled refresh, heard from the scroll view's value-changed event.
    void OnScroll(engine::Vector2 position);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const QLS_PlaceHolder* EntryAt(int index) const;
    // Sets the content position from one of the three anchor positions.
    void JumpTo(const QLS_PlaceHolder* placeHolder,
                engine::Vector2 (QLS_Data::*position)(const QLS_PlaceHolder*) const);

    engine::Ref<engine::ScrollRect> scrollRect_;
    ScrollAxis scrollType_ = ScrollAxis::Vertical;
    Vector4D padding_;
    engine::Vector2 spacing_{0.0f};
    int frameBreak_ = 2;
    engine::Vector2 contentSize_{0.0f};

    QLS_PlaceHolderList placeHolders_;
    std::vector<QLS_PlaceHolder*> newlyVisible_;
    bool newlyVisibleMade_ = false;
    std::unique_ptr<IQLS_Visible> visible_;
    std::unique_ptr<IQLS_Cursor> cursor_;
    int scrollEventCount_ = 0;
    bool subscribed_ = false;
};

}  // namespace game
