/*
 * Sweeps an arrow along a row of bonus ranges and reports the range under it. StartSlider works
 * out the range edges and the sweep's ends, Play runs a first leg to the right end, and
 * SweepBetweenEnds follows with an endless yoyo. The tweens move the arrow through SetArrowX,
 * which also records the range index and calls the listener.
 */
#include "screens/end_game/bonus_slide_panel.h"

#include <algorithm>

#include "engine/tween/tweener.h"

namespace game {

void BonusSlidePanel::UpdateRangeEdges() {
    if (itemRects.size() != bonusRangeItems.size()) return;
    float sum = 0;
    for (size_t i = 0; i < itemRects.size(); ++i) {
        if (const engine::RectTransform* rect = itemRects[i].Get()) sum += rect->rect().width;
        // The running sum is truncated, not each width, so lost fractions do not add up: widths
        // 100.6 and 100.6 give edges 100 and 201.
        bonusRangeItems[i].maxX = static_cast<int>(sum);
    }
}

void BonusSlidePanel::StartSlider() {
    UpdateRangeEdges();
    const engine::RectTransform* arrow = arrowTrans.Get();
    // This is the arrow's extent right of its pivot: width 40 with pivot 0.5 gives 20, and a last
    // edge of 300 then makes the sweep run from 20 to 280.
    leftEnd_ = arrow != nullptr ? arrow->rect().width * (1 - arrow->pivot().x) : 0;
    rightEnd_ =
        bonusRangeItems.empty() ? leftEnd_ : static_cast<float>(bonusRangeItems.back().maxX) - leftEnd_;
    Play();
}

void BonusSlidePanel::Play() {
    Stop();
    if (arrowTrans.Get() == nullptr) return;
    const float span = rightEnd_ - leftEnd_;
    // Also catches NaN, and keeps a zero span out of the division below.
    if (!(span > 0)) {
        SetArrowX(leftEnd_);
        return;
    }
    const float x = ArrowX();
    // The first leg is shortened to its share of the span: from 150 in a sweep of 20 to 280 at
    // speed 1.3 it takes 0.65 s. An arrow beyond the right end gets 0.
    const float duration = std::max(0.0f, speed * (rightEnd_ - x) / span);
    sweep_ = engine::Tweener::To([this] { return ArrowX(); }, [this](float value) { SetArrowX(value); },
                                 rightEnd_, duration);
    sweep_.SetEase(ease).SetLink(this).OnComplete([this] { SweepBetweenEnds(); });
}

// Right to left and back, each leg taking `speed`.
void BonusSlidePanel::SweepBetweenEnds() {
    SetArrowX(rightEnd_);
    sweep_ = engine::Tweener::To([this] { return ArrowX(); }, [this](float value) { SetArrowX(value); },
                                 leftEnd_, speed);
    sweep_.SetEase(ease).SetLink(this).SetLoops(-1, engine::LoopType::Yoyo);
}

void BonusSlidePanel::Stop() {
    sweep_.Kill();
    sweep_ = {};
}

void BonusSlidePanel::SetArrowX(float x) {
    if (engine::RectTransform* arrow = arrowTrans.Get()) {
        engine::Vector2 position = arrow->anchoredPosition();
        position.x = x;
        arrow->SetAnchoredPosition(position);
    }
    const std::optional<int> index = RangeIndexAt(x);
    if (!index) return;
    // Stored before the callback, so a listener that asks CurrentRange gets the range it is being
    // told.
    currentIndex_ = *index;
    if (OnChooseBonus) OnChooseBonus(bonusRangeItems[static_cast<size_t>(*index)]);
}

std::optional<int> BonusSlidePanel::RangeIndexAt(float x) const {
    if (bonusRangeItems.empty()) return std::nullopt;
    for (size_t i = 0; i < bonusRangeItems.size(); ++i)
        if (static_cast<float>(bonusRangeItems[i].maxX) >= x) return static_cast<int>(i);
    return static_cast<int>(bonusRangeItems.size()) - 1;
}

const BonusRangeItem* BonusSlidePanel::CurrentRange() const {
    // Covers both the -1 before the first step and a range list shortened since the last one.
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(bonusRangeItems.size())) return nullptr;
    return &bonusRangeItems[static_cast<size_t>(currentIndex_)];
}

std::function<float()> BonusSlidePanel::ArrowGetter() {
    return [this] { return ArrowX(); };
}

std::function<void(float)> BonusSlidePanel::ArrowSetter() {
    return [this](float x) { SetArrowX(x); };
}

float BonusSlidePanel::ArrowX() const {
    const engine::RectTransform* arrow = arrowTrans.Get();
    return arrow != nullptr ? arrow->anchoredPosition().x : 0;
}

void BonusSlidePanel::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    arrowTrans.Remap(clones);
    for (engine::ObjectLink<engine::RectTransform>& rect : itemRects) rect.Remap(clones);
}

void BonusSlidePanel::OnDestroy() {
    Stop();
}

}  // namespace game
