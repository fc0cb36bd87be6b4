/*
 * Computes positions for a list in a single walk over its entries. The public call first checks
 * the order of the gaps, then a short-lived Pass places each item, decides from the item and its
 * successor whether the line goes on, and tracks the content's extent. One set of code serves both
 * axes: s_ and c_ index the vector components along and across the scroll, and two signs hold the
 * directions. Run relies on the gap check, because it measures the first entry and the one after
 * each gap as items.
 */
#include "ui/lists/qls_line_cursor.h"

#include <cmath>

#include "engine/platform/log.h"
#include "ui/lists/qls_data.h"
#include "ui/lists/qls_element.h"
#include "ui/lists/qls_place_holder.h"

namespace game {

namespace {

// The first index of a gap that opens the list or follows another gap; -1 when the list is sound.
int FirstMisplacedGap(const QLS_PlaceHolderList& entries) {
    // For the order item, gap, gap, item the result is 2; for a list starting with a gap it is 0.
    // A single gap at the end is accepted.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (AsSpace(entries[i].get()) == nullptr) continue;
        if (i == 0 || AsSpace(entries[i - 1].get()) != nullptr) return static_cast<int>(i);
    }
    return -1;
}

float SizeOn(const QLS_PlaceHolder& entry, int axis) {
    return axis == 0 ? entry.ItemWidth : entry.ItemHeight;
}

bool StretchesOn(const QLS_PlaceHolder& entry, int axis) {
    return axis == 0 ? entry.IsStretchWidth : entry.IsStretchHeight;
}

}  // namespace

// One layout pass. Along the scroll axis s the position runs from the leading padding in the direction
// `alongSign` (down for a vertical list, right for a horizontal one); across it, on axis c, a line runs in
// the direction `acrossSign` (right, or down).
class QLS_LineCursor::Pass {
public:
    Pass(ScrollAxis axis, const QLS_Data& data) : data_(data) {
        const bool vertical = axis == ScrollAxis::Vertical;
        const Vector4D& padding = data.Padding();
        // Component index into Vector2: 1 is y and 0 is x, so c_ is always the other one.
        s_ = vertical ? 1 : 0;
        c_ = 1 - s_;
        // UI y grows upwards, so moving down is negative: along the scroll for a vertical list,
        // across it for a horizontal one.
        alongSign_ = vertical ? -1.0f : 1.0f;
        acrossSign_ = vertical ? 1.0f : -1.0f;
        leadAlong_ = static_cast<float>(vertical ? padding.top : padding.left);
        trailAlong_ = static_cast<float>(vertical ? padding.bottom : padding.right);
        leadAcross_ = static_cast<float>(vertical ? padding.left : padding.top);
        trailAcross_ = static_cast<float>(vertical ? padding.right : padding.bottom);
        viewportAcross_ = vertical ? data.ViewportWidth : data.ViewportHeight;
        spacingAlong_ = data.Spacing()[s_];
        spacingAcross_ = data.Spacing()[c_];
    }

    // Needs a non-empty list. Example, vertical with one item per line: padding 10 at both ends,
    // spacing 5, height 50, then a gap of 20 and another item. The first item sits at -10 with
    // extent 70, the gap raises the extent to 90 and moves the position from -65 to -90, and the
    // second item ends with extent 90 + 50 + 10 = 150.
    engine::Vector2 Run(const QLS_PlaceHolderList& entries) {
        along_ = alongSign_ * leadAlong_;
        k_ = 1;
        extent_ = 0.0f;
        across_ = LineStart(*entries.front());
        for (size_t i = 0; i < entries.size(); ++i) {
            QLS_PlaceHolder& entry = *entries[i];
            const QLS_PlaceHolder* next = i + 1 < entries.size() ? entries[i + 1].get() : nullptr;
            if (const QLS_PlaceSpace* gap = AsSpace(&entry)) {
                // This matters for a gap at the end, which lengthens the content. For a gap
                // between items, the next item's own extent is compared with this value.
                extent_ += gap->Spacing;
                if (next == nullptr) break;
                across_ = LineStart(*next);
                // The line before the gap has already been stepped over by Advance, so only the
                // gap and one more spacing are added here.
                along_ += alongSign_ * (spacingAlong_ + gap->Spacing);
                k_ = 1;
                continue;
            }
            entry.SetPositionData(Corner(entry), data_.Padding());
            // The position is negative in a vertical list, so its absolute value gives the
            // distance from the start. The maximum keeps the content long enough for the tallest
            // item on a line of mixed sizes.
            extent_ = std::max(extent_, std::fabs(along_) + SizeOn(entry, s_) + trailAlong_);
            if (next == nullptr) break;
            // A stretched item takes a line of its own, so a line break is needed both after it
            // and before it.
            if (StretchesOn(entry, c_) || StretchesOn(*next, c_)) {
                NewLine(entry, *next);
            } else {
                TryNewLine(entry, *next);
            }
        }
        engine::Vector2 size = data_.ContentSize();
        // Only the scroll axis is replaced; the other component keeps the stored content size.
        size[s_] = extent_;
        return size;
    }

private:
    // How many items of the entry's template fit on one line.
    int MaxItemsPerLine(const QLS_PlaceHolder& entry) const {
        if (StretchesOn(entry, c_)) return 1;
        // Lines are centred, so the larger padding is reserved on both sides. One spacing is added
        // because n items have only n - 1 spacings between them. Viewport 400, paddings 10,
        // spacing 10 and size 100 give 390 / 110, so 3 items fit.
        const float room = spacingAcross_ + viewportAcross_ - 2.0f * std::max(leadAcross_, trailAcross_);
        const int fits = static_cast<int>(std::floor(room / (spacingAcross_ + SizeOn(entry, c_))));
        const QLS_Element* base = entry.BaseElement.Get();
        if (base == nullptr || base->ElementType() != QLS_ElementType::Fixed) return fits;
        // A fixed count is only an upper limit: 5 requested where 3 fit gives 3.
        return std::min(base->NumberFixed(), fits);
    }

    float ItemAcross(const QLS_PlaceHolder& entry) const {
        const float size = SizeOn(entry, c_);
        return StretchesOn(entry, c_) ? size + (viewportAcross_ - leadAcross_ - trailAcross_) : size;
    }

    // The extent of a full line of the entry's template.
    float LineExtent(const QLS_PlaceHolder& entry) const {
        const int count = MaxItemsPerLine(entry);
        return ItemAcross(entry) * static_cast<float>(count) + spacingAcross_ * static_cast<float>(count - 1);
    }

    float LineStart(const QLS_PlaceHolder& entry) const {
        // Half of what a full line leaves free. Three items of 100 with spacing 10 take 320 of
        // 400, so the line starts at 40. A partly filled line starts there too, which keeps its
        // items aligned with the full lines.
        return acrossSign_ * (viewportAcross_ - LineExtent(entry)) * 0.5f;
    }

    // The top-left corner of the k-th item of the current line.
    engine::Vector2 Corner(const QLS_PlaceHolder& entry) const {
        float start = across_;
        if (StretchesOn(entry, c_)) {
            start = acrossSign_ * (leadAcross_ - trailAcross_) * 0.5f +
                    std::fabs(SizeOn(entry, c_)) * entry.Pivot[c_] + entry.RootAnchoredPosition[c_];
        }
        engine::Vector2 corner{0.0f};
        corner[s_] = along_;
        // k_ counts from 1, so the first item gets no offset. From a start of 40 with size 100 and
        // spacing 10, the items land at 40, 150 and 260.
        corner[c_] = start + acrossSign_ * (ItemAcross(entry) + spacingAcross_) * static_cast<float>(k_ - 1);
        return corner;
    }

    void Advance(const QLS_PlaceHolder& entry) { along_ += alongSign_ * (spacingAlong_ + SizeOn(entry, s_)); }

    void NewLine(const QLS_PlaceHolder& entry, const QLS_PlaceHolder& next) {
        Advance(entry);
        // Before a gap only the step along the axis is taken; Run's gap branch sets the line start
        // and k_ from the entry after it.
        if (AsSpace(&next) != nullptr) return;
        across_ = LineStart(next);
        k_ = 1;
    }

    // Continues the line while the entry's own template has room on it.
    void TryNewLine(const QLS_PlaceHolder& entry, const QLS_PlaceHolder& next) {
        if (AsSpace(&next) != nullptr) {
            Advance(entry);
            return;
        }
        if (!entry.BaseRectTransform) return;
        const QLS_Element* base = entry.BaseElement.Get();
        const bool onePerLine =
            base != nullptr && base->ElementType() == QLS_ElementType::Fixed && base->NumberFixed() == 1;
        // The limit comes from the template of the entry just placed, not from the next one. With
        // room for 3, k_ goes from 1 to 2 to 3, and the item after the third opens a new line.
        if (!StretchesOn(entry, c_) && !onePerLine && k_ < MaxItemsPerLine(entry)) {
            ++k_;
            return;
        }
        NewLine(entry, next);
    }

    const QLS_Data& data_;
    int s_ = 1;
    int c_ = 0;
    float alongSign_ = -1.0f;
    float acrossSign_ = 1.0f;
    float leadAlong_ = 0.0f;
    float trailAlong_ = 0.0f;
    float leadAcross_ = 0.0f;
    float trailAcross_ = 0.0f;
    float viewportAcross_ = 0.0f;
    float spacingAlong_ = 0.0f;
    float spacingAcross_ = 0.0f;
    float along_ = 0.0f;
    float across_ = 0.0f;
    int k_ = 1;
    float extent_ = 0.0f;
};

QLS_LineCursor::QLS_LineCursor(ScrollAxis axis) : axis_(axis) {}

engine::Vector2 QLS_LineCursor::CalculateAnchoredPosition(const QLS_PlaceHolderList& placeHolders,
                                                          const QLS_Data& scrollData) {
    if (placeHolders.empty()) return scrollData.ContentSize();
    // Checked before the pass starts, so a refused list has no entry moved. Returning the stored
    // size makes the caller write back the size it already had.
    if (const int at = FirstMisplacedGap(placeHolders); at >= 0) {
        engine::Log::Error(
            "Recycling list layout refused: the gap entry at {} opens the list or follows another gap; the "
            "layout is left as it was",
            at);
        return scrollData.ContentSize();
    }
    return Pass(axis_, scrollData).Run(placeHolders);
}

engine::Vector2 IqlsCursorDefault::CalculateAnchoredPosition(const QLS_PlaceHolderList& /*placeHolders*/,
                                                             const QLS_Data& scrollData) {
    return scrollData.ContentSize();
}

std::unique_ptr<IQLS_Cursor> QLS_CursorFactory::Build(ScrollAxis axis) {
    switch (axis) {
        case ScrollAxis::Vertical:
            return std::make_unique<QLS_CursorVertical>();
        case ScrollAxis::Horizontal:
            return std::make_unique<QLS_CursorHorizontal>();
    }
    // Reached for an axis value that neither case handles; this cursor leaves positions and
    // content size alone.
    return std::make_unique<IqlsCursorDefault>();
}

}  // namespace game
