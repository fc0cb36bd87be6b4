/*
 * Converts between a fraction and a value in Range and pushes that value to a slider.
 * SetValueSmooth sends each step, animated or immediate, through Show, which keeps Progress and
 * the slider together, while the plain setter changes Progress alone until UpdateProgress runs.
 */
#include "ui/widgets/slider_validator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/tween/tweener.h"

namespace game {

void SliderValidator::SetSlider(engine::Slider* slider) {
    slider_ = slider;
    UpdateProgress();
}

float SliderValidator::Value() const {
    const float width = Range.y - Range.x;
    // A range of no width has no fraction (and would divide by zero).
    if (width == 0) return 0;
    // A reversed range works too: with x 10, y 0 and Progress 4, -6 / -10 gives 0.6.
    return (Progress - Range.x) / width;
}

void SliderValidator::Value(float fraction) {
    if (std::isnan(fraction)) return;
    Progress = Map(fraction);
}

void SliderValidator::SetValueSmooth(float fraction, float duration) {
    if (std::isnan(fraction)) return;
    // An old tween would go on writing Progress against the new target. The NaN test comes
    // earlier, so a refused call leaves a running animation alone.
    tween_.Kill();
    const float target = Map(fraction);
    if (duration > 0.0f) {
        tween_ = engine::Tweener::To([this] { return Progress; }, [this](float step) { Show(step); }, target,
                                     duration)
                     .SetEase(engine::Ease::OutQuad)
                     .SetLink(this);
        if (tween_.IsValid()) return;
    }
    // No duration, or no tween runner to animate with.
    Show(target);
}

void SliderValidator::UpdateProgress() {
    if (engine::Slider* target = slider_.Get())
        target->SetValue(std::clamp(Progress, std::min(Range.x, Range.y), std::max(Range.x, Range.y)));
}

void SliderValidator::OnValidate() {
    if (!slider_) slider_ = gameObject()->GetComponent<engine::Slider>();
    UpdateProgress();
}

void SliderValidator::OnCloned(const engine::CloneMap& clones) {
    slider_ = clones.Remap(slider_);
}

float SliderValidator::Map(float fraction) const {
    // Range 20 to 80 maps 0.25 to 35, while 1.5 gives 110 and is cut to 80. The min and max order
    // the bounds for a reversed range, since std::clamp needs low not above high.
    return std::clamp(Range.x + (Range.y - Range.x) * fraction, std::min(Range.x, Range.y),
                      std::max(Range.x, Range.y));
}

void SliderValidator::Show(float progress) {
    Progress = progress;
    UpdateProgress();
}

}  // namespace game
