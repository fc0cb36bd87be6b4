/*
 * Drives the fill of one image from a BarFraction, along two routes. The value route changes the
 * stored numbers and goes through UpdateProgress, which leaves the image alone when Recompute
 * returns false. The normalized route writes the fraction and the fill directly. The smooth
 * variants call these same setters from tween steps and share one tween handle, so a new request
 * kills the previous tween before it starts its own.
 */
#include "ui/widgets/bars/image_slider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/tween/tweener.h"

namespace game {

void ImageSlider::SetValue(float value, float maxValue) {
    bar_.Set(value, maxValue);
    UpdateProgress();
}

void ImageSlider::UpdateProgress() {
    if (!bar_.Recompute()) return;
    if (engine::Image* image = filterImg.Get()) image->SetFillAmount(bar_.progress);
}

void ImageSlider::SetProgress(float progress) {
    bar_.SetFromFraction(progress);
    UpdateProgress();
}

void ImageSlider::SetValueSmooth(float value, float duration) {
    SetValueSmooth(value, duration, {}, engine::Ease::Linear);
}

void ImageSlider::SetValueSmooth(float value, float duration, std::function<void(float)> onValueChanged,
                                 engine::Ease ease) {
    StopSmooth();
    // The getter reads the current value, so a request made in the middle of a tween goes on from
    // the value reached so far.
    tween_ = engine::Tweener::To([this] { return bar_.value; },
                                 [this, onValueChanged = std::move(onValueChanged)](float step) {
                                     bar_.value = step;
                                     UpdateProgress();
                                     if (onValueChanged) onValueChanged(step);
                                 },
                                 value, duration)
                 .SetEase(ease)
                 .SetLink(this);
}

void ImageSlider::SetNormalizedValue(float progress) {
    // NaN is replaced first because clamp would let it through: its comparisons with NaN are all
    // false. So 1.3 is stored as 1, and NaN as 0.
    bar_.progress = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    if (engine::Image* image = filterImg.Get()) image->SetFillAmount(bar_.progress);
}

void ImageSlider::SetNormalizedValueSmooth(float progress, float duration, std::function<void()> onComplete) {
    StopSmooth();
    tween_ = engine::Tweener::To([this] { return bar_.progress; },
                                 [this](float step) { SetNormalizedValue(step); },
                                 std::clamp(progress, 0.0f, 1.0f), duration)
                 .SetLink(this)
                 .OnComplete([onComplete = std::move(onComplete)] {
                     if (onComplete) onComplete();
                 });
}

void ImageSlider::SetNormalizedValueSmooth(float progress, float duration, float callbackAtTravelPercent,
                                           std::function<void()> onTravelPercentReached,
                                           std::function<void()> onComplete) {
    StopSmooth();
    // Kept as a copy, because bar_.progress changes with each step while the distance must be
    // measured from the start.
    const float from = bar_.progress;
    const float to = std::clamp(progress, 0.0f, 1.0f);
    const float travel = std::abs(to - from);
    // Going from 0.2 to 0.8 with a share of 0.5, travel is 0.6 and required is 0.3, so the
    // callback is due once the fill reaches 0.5. Absolute distances make this work for a shrinking
    // bar too.
    const float required = std::clamp(callbackAtTravelPercent, 0.0f, 1.0f) * travel;
    // Shared by the step and the completion, so the callback runs once whichever comes first.
    auto reached = std::make_shared<std::function<void()>>(std::move(onTravelPercentReached));
    const auto runReached = [reached] {
        // The shared slot is emptied before the call, so a callback that leads back here finds
        // nothing left to run.
        if (std::function<void()> callback = std::exchange(*reached, nullptr)) callback();
    };
    if (duration > 0 && travel > std::numeric_limits<float>::min()) {
        tween_ = engine::Tweener::To([from] { return from; },
                                     [this, from, required, runReached](float step) {
                                         SetNormalizedValue(step);
                                         if (std::abs(step - from) >= required) runReached();
                                     },
                                     to, duration)
                     .SetLink(this)
                     .OnComplete([runReached, onComplete] {
                         runReached();
                         if (onComplete) onComplete();
                     });
        // Without a valid tween, control falls through to the immediate path. That path still
        // needs onComplete, which is why the lambda above copies it instead of moving it.
        if (tween_.IsValid()) return;
    }
    SetNormalizedValue(to);
    runReached();
    if (onComplete) onComplete();
}

void ImageSlider::StopSmooth() {
    if (tween_.IsActive()) tween_.Kill();
}

}  // namespace game
