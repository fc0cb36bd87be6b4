/*
 * Keeps the fill of a sliced image in step with a BarFraction. The setters change the stored
 * numbers, then UpdateProgress skips the redraw when Recompute returns false. A smooth change
 * tweens the value itself, so its steps take that same path.
 */
#include "ui/widgets/bars/sliced_image_slider.h"

#include <utility>

#include "engine/tween/tweener.h"

namespace game {

void SlicedImageSlider::SetValue(float value, float maxValue) {
    // Stopped before the new value is stored, or the next tween step would overwrite it.
    StopTween();
    bar_.Set(value, maxValue);
    UpdateProgress();
}

void SlicedImageSlider::UpdateProgress() {
    if (!bar_.Recompute()) return;
    if (engine::SlicedFilledImage* image = filterImg.Get()) image->SetFillAmount(bar_.progress);
}

void SlicedImageSlider::SetProgress(float progress) {
    bar_.SetFromFraction(progress);
    UpdateProgress();
}

void SlicedImageSlider::SetValueSmooth(float value, float duration, engine::Ease ease,
                                       std::function<void()> onDone) {
    StopTween();
    tween_ = engine::Tweener::To([this] { return bar_.value; },
                                 [this](float step) {
                                     bar_.value = step;
                                     UpdateProgress();
                                 },
                                 value, duration)
                 .SetEase(ease)
                 .SetLink(this)
                 .OnComplete([onDone = std::move(onDone)] {
                     if (onDone) onDone();
                 });
}

void SlicedImageSlider::OnValidate() {
    // Writes the stored fraction without asking Recompute, so an unchanged bar is still drawn.
    if (engine::SlicedFilledImage* image = filterImg.Get()) image->SetFillAmount(bar_.progress);
}

void SlicedImageSlider::StopTween() {
    if (tween_.IsActive()) tween_.Kill();
}

}  // namespace game
