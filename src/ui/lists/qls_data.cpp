/*
 * Drives a recycling list from two steps that share the captured viewport size and content
 * position. Layout hands the entries to the cursor, which writes their positions and yields the
 * content size; refresh tests each item entry against the viewport and borrows or returns pooled
 * items where the answer changed. Data and spacing changes run both steps, layout first, because
 * the visibility test needs current positions. Scroll events run only the refresh, and the jumps
 * only move the content.
 */
#include "ui/lists/qls_data.h"

#include <algorithm>
#include <utility>

#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "ui/lists/qls_place_holder.h"

namespace game {

namespace {

// Shared by Invoke and CancelInvoke in OnScroll; both must use the same name, or the immediate
// refresh could not cancel the deferred one.
constexpr const char* kRefreshName = "InitData";
constexpr float kDeferredRefreshSeconds = 0.3f;

}  // namespace

QLS_Data::QLS_Data() = default;
QLS_Data::~QLS_Data() = default;

void QLS_Data::SetScrollRect(engine::ScrollRect* scrollRect) {
    scrollRect_ = scrollRect;
}

// The axis is read once here. A later SetScrollType changes the jump arithmetic but not these two
// objects. Until this has run both are null, so a layout places nothing and a refresh shows
// nothing.
void QLS_Data::Awake() {
    visible_ = QLS_VisibleFactory::Build(scrollType_);
    cursor_ = QLS_CursorFactory::Build(scrollType_);
}

void QLS_Data::Start() {
    engine::ScrollRect* scroll = scrollRect_.Get();
    // Without a scroll view nothing is subscribed, and subscribed_ stays false so that OnDestroy
    // has nothing to remove. The flag also keeps a repeated call from adding a second listener.
    if (scroll == nullptr || subscribed_) return;
    scroll->onValueChanged().AddListener(engine::Delegate<engine::Vector2>::Bind<&QLS_Data::OnScroll>(this));
    subscribed_ = true;
}

void QLS_Data::OnDestroy() {
    // The listener is bound to this object, so it has to go before the object does. The delegate
    // is rebuilt from the same method and object as in Start to identify it.
    if (engine::ScrollRect* scroll = scrollRect_.Get(); scroll != nullptr && subscribed_)
        scroll->onValueChanged().RemoveListener(
            engine::Delegate<engine::Vector2>::Bind<&QLS_Data::OnScroll>(this));
    ClearData();
}

engine::RectTransform* QLS_Data::ContentRect() const {
    engine::ScrollRect* scroll = scrollRect_.Get();
    return scroll != nullptr ? scroll->content() : nullptr;
}

engine::RectTransform* QLS_Data::ViewportRect() const {
    engine::ScrollRect* scroll = scrollRect_.Get();
    return scroll != nullptr ? scroll->viewport() : nullptr;
}

void QLS_Data::InitData(QLS_PlaceHolderList placeHolders) {
    ClearData();
    AddDataRange(std::move(placeHolders));
}

void QLS_Data::ClearData() {
    // Items go back to the pool before the entries are dropped, because the entry holds the
    // reference to its item and the key it is returned under.
    for (const auto& entry : placeHolders_) entry->ReleaseData();
    placeHolders_.clear();
    newlyVisible_.clear();
}

void QLS_Data::AddDataRange(QLS_PlaceHolderList placeHolders) {
    for (auto& entry : placeHolders) {
        // Null entries are dropped here; the loops over placeHolders_ dereference entries without
        // checking and rely on this.
        if (entry) placeHolders_.push_back(std::move(entry));
    }
    ReloadData();
}

void QLS_Data::ReloadData() {
    if (placeHolders_.empty()) return;
    CalculateAnchoredPosition();
    InitData();
}

void QLS_Data::CalculateAnchoredPosition() {
    // The cursor reads the viewport size from this object, so it must be captured before the
    // layout runs.
    SetupBaseData();
    if (cursor_ == nullptr) return;
    UpdateContentSize(cursor_->CalculateAnchoredPosition(placeHolders_, *this));
    // Entries that stay visible keep their items: move those to the new layout at once.
    for (const auto& entry : placeHolders_) entry->PlaceHeldItem();
}

void QLS_Data::InitData() {
    engine::GuardedCall("QLS_Data refresh", [this] {
        // Scrolling has moved the content since the last capture, so the position is read again
        // before the visibility tests use it. Entry positions are not recalculated here.
        SetupBaseData();
        UpdateVisible();
    });
}

void QLS_Data::SetupBaseData() {
    // When the content or viewport is missing, the values from the last capture stay in place.
    if (const engine::RectTransform* content = ContentRect()) ContentAnchor = content->anchoredPosition();
    if (const engine::RectTransform* viewport = ViewportRect()) {
        const engine::Rect rect = viewport->rect();
        ViewportWidth = rect.width;
        ViewportHeight = rect.height;
    }
}

// Works in two phases: entries that left the view return their items during the loop, and entries
// that came in are collected and served after it. Returned items are thus back in the pool before
// new ones are requested, whatever the scroll direction.
void QLS_Data::UpdateVisible() {
    if (!newlyVisibleMade_) {
        newlyVisible_.reserve(placeHolders_.size());
        newlyVisibleMade_ = true;
    }
    newlyVisible_.clear();
    if (visible_ == nullptr) return;
    engine::RectTransform* content = ContentRect();
    for (const auto& entry : placeHolders_) {
        // Gaps have no template to show, so they are never tested and their IsVisible stays false.
        if (AsSpace(entry.get()) != nullptr) continue;
        entry->SetVisible(visible_->IsVisible(*entry, *this));
        // An entry whose visibility did not change keeps its item and its bound data; only
        // transitions reach UpdateData.
        if (!entry->IsChangeState) continue;
        if (entry->IsVisible) {
            newlyVisible_.push_back(entry.get());
        } else {
            entry->UpdateData(content);
        }
    }
    for (QLS_PlaceHolder* entry : newlyVisible_) entry->UpdateData(content);
}

void QLS_Data::UpdateContentSize(engine::Vector2 size) {
    contentSize_ = size;
    if (engine::RectTransform* content = ContentRect()) content->SetSizeDelta(size);
}

void QLS_Data::SetPadding(const Vector4D& padding) {
    padding_ = padding;
    ReloadData();
}

void QLS_Data::SetSpacing(engine::Vector2 spacing) {
    spacing_ = spacing;
    ReloadData();
}

void QLS_Data::SetContentAnchor(engine::Vector2 position) {
    if (engine::RectTransform* content = ContentRect()) content->SetAnchoredPosition(position);
}

void QLS_Data::JumpToTop() {
    engine::ScrollRect* scroll = scrollRect_.Get();
    if (scroll == nullptr) return;
    const engine::Vector2 now = scroll->normalizedPosition();
    // Normalized position 1 is the top on the vertical axis, while 0 is the left end on the
    // horizontal one. The other component is kept, so the jump does not disturb the cross axis.
    scroll->SetNormalizedPosition(scrollType_ == ScrollAxis::Vertical ? engine::Vector2{now.x, 1.0f}
                                                                      : engine::Vector2{0.0f, now.y});
}

void QLS_Data::JumpToBottom() {
    engine::ScrollRect* scroll = scrollRect_.Get();
    if (scroll == nullptr) return;
    const engine::Vector2 now = scroll->normalizedPosition();
    scroll->SetNormalizedPosition(scrollType_ == ScrollAxis::Vertical ? engine::Vector2{now.x, 0.0f}
                                                                      : engine::Vector2{1.0f, now.y});
}

// Ay, Ax: the entry's position; h, w: its size; Py, Px: its pivot; V, W: the viewport; Cy, Cx: the content.
engine::Vector2 QLS_Data::GetPlaceholderTopAnchorPosition(const QLS_PlaceHolder* placeHolder) const {
    const engine::RectTransform* content = ContentRect();
    if (placeHolder == nullptr || content == nullptr) return engine::Vector2{0.0f};
    engine::Vector2 position = content->anchoredPosition();
    const engine::Vector2 a = placeHolder->AnchoredPosition;
    const engine::Vector2 p = placeHolder->Pivot;
    if (scrollType_ == ScrollAxis::Vertical) {
        // Entry positions run downwards as negative y, while the content moves up by a positive y,
        // hence the negation. With a.y = -250, pivot 0.5 and height 100, the top edge is at -200
        // and the content goes to 200.
        position.y = std::clamp(-(a.y + (1.0f - p.y) * placeHolder->ItemHeight), 0.0f, contentSize_.y);
    } else {
        // On the horizontal axis the content moves left, so the clamped distance is negated
        // afterwards: a left edge at 200 gives -200.
        position.x = -std::clamp(a.x - p.x * placeHolder->ItemWidth, 0.0f, contentSize_.x);
    }
    return position;
}

engine::Vector2 QLS_Data::GetPlaceholderBottomAnchorPosition(const QLS_PlaceHolder* placeHolder) const {
    const engine::RectTransform* content = ContentRect();
    if (placeHolder == nullptr || content == nullptr) return engine::Vector2{0.0f};
    engine::Vector2 position = content->anchoredPosition();
    const engine::Vector2 a = placeHolder->AnchoredPosition;
    const engine::Vector2 p = placeHolder->Pivot;
    if (scrollType_ == ScrollAxis::Vertical) {
        // The entry's bottom edge (honouring its pivot, as Top and Middle do) at the viewport's bottom.
        const float bottom = a.y - p.y * placeHolder->ItemHeight;
        // With a.y = -250, pivot 0.5, height 100 and a viewport 240 high, the bottom edge is at
        // -300 and the result is 300 - 240 = 60. An entry near the start would give a negative
        // value, which the clamp turns into 0.
        position.y = std::clamp(-bottom - ViewportHeight, 0.0f, contentSize_.y);
    } else {
        position.x =
            -std::clamp(a.x + (1.0f - p.x) * placeHolder->ItemWidth - ViewportWidth, 0.0f, contentSize_.x);
    }
    return position;
}

engine::Vector2 QLS_Data::GetPlaceholderMiddleAnchorPosition(const QLS_PlaceHolder* placeHolder) const {
    const engine::RectTransform* content = ContentRect();
    if (placeHolder == nullptr || content == nullptr) return engine::Vector2{0.0f};
    engine::Vector2 position = content->anchoredPosition();
    const engine::Vector2 a = placeHolder->AnchoredPosition;
    const engine::Vector2 p = placeHolder->Pivot;
    const float h = placeHolder->ItemHeight;
    const float w = placeHolder->ItemWidth;
    if (scrollType_ == ScrollAxis::Vertical) {
        // Distance down to the entry's centre minus half the viewport. With a.y = -250, pivot 0.5,
        // height 100 and a viewport 240 high: 50 + 200 - 120 = 130.
        position.y =
            std::clamp(h * 0.5f - (a.y + (1.0f - p.y) * h) - ViewportHeight * 0.5f, 0.0f, contentSize_.y);
    } else {
        position.x = -std::clamp(w * 0.5f + (a.x - p.x * w) - ViewportWidth * 0.5f, 0.0f, contentSize_.x);
    }
    return position;
}

void QLS_Data::JumpTo(const QLS_PlaceHolder* placeHolder,
                      engine::Vector2 (QLS_Data::*position)(const QLS_PlaceHolder*) const) {
    if (placeHolder == nullptr || scrollRect_.Get() == nullptr) return;
    // Writes the content position directly and does not itself refresh the visible entries.
    SetContentAnchor((this->*position)(placeHolder));
}

void QLS_Data::JumpToPlaceholderTop(const QLS_PlaceHolder* placeHolder) {
    JumpTo(placeHolder, &QLS_Data::GetPlaceholderTopAnchorPosition);
}

void QLS_Data::JumpToPlaceholderBottom(const QLS_PlaceHolder* placeHolder) {
    JumpTo(placeHolder, &QLS_Data::GetPlaceholderBottomAnchorPosition);
}

void QLS_Data::JumpToPlaceholderMiddle(const QLS_PlaceHolder* placeHolder) {
    JumpTo(placeHolder, &QLS_Data::GetPlaceholderMiddleAnchorPosition);
}

// Indices count gap entries as well as items. The nullptr for an index out of range passes through
// the jump methods to JumpTo, which ignores it.
const QLS_PlaceHolder* QLS_Data::EntryAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= placeHolders_.size()) return nullptr;
    return placeHolders_[static_cast<size_t>(index)].get();
}

void QLS_Data::JumpToTopElementIndex(int index) {
    JumpToPlaceholderTop(EntryAt(index));
}

void QLS_Data::JumpToBottomElementIndex(int index) {
    JumpToPlaceholderBottom(EntryAt(index));
}

void QLS_Data::JumpToMiddleElementIndex(int index) {
    JumpToPlaceholderMiddle(EntryAt(index));
}

void QLS_Data::OnScroll(engine::Vector2 /*position*/) {
    // With frameBreak_ at 2, events one and two raise the count and schedule a refresh, and event
    // three cancels it, resets the count and refreshes at once. The deferred call covers a scroll
    // that stops partway through the count. At 0, every event refreshes immediately.
    if (scrollEventCount_ < frameBreak_) {
        ++scrollEventCount_;
        Invoke(kRefreshName, kDeferredRefreshSeconds, [this] { InitData(); });
        return;
    }
    CancelInvoke(kRefreshName);
    scrollEventCount_ = 0;
    InitData();
}

}  // namespace game
