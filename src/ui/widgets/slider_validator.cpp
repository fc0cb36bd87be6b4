#include "ui/widgets/slider_validator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace game {

void SliderValidator::SetSlider(engine::Slider* slider) {
    slider_ = slider;
    Show(progress_);
}

void SliderValidator::Value(float fraction) {
    if (std::isnan(fraction)) return;
    tween_.Kill();
    Show(std::clamp(fraction, 0.0f, 1.0f));
}

void SliderValidator::SetValueSmooth(float fraction, float duration) {
    if (std::isnan(fraction)) return;
    if (!(duration > 0.0f)) {
        Value(fraction);
        return;
    }
    tween_.Kill();
    const float target = std::clamp(fraction, 0.0f, 1.0f);
    tween_ = engine::Tweener::To([this] { return progress_; }, [this](float step) { Show(step); }, target,
                                 duration)
                 .SetEase(engine::Ease::OutQuad)
                 .SetLink(this);
    // Without a tween runner there is nothing to animate with.
    if (!tween_.IsValid()) Show(target);
}

void SliderValidator::Awake() {
    if (!slider_) SetSlider(gameObject()->GetComponent<engine::Slider>());
}

void SliderValidator::OnCloned(const engine::CloneMap& clones) {
    slider_ = clones.Remap(slider_);
}

void SliderValidator::Show(float fraction) {
    progress_ = fraction;
    if (engine::Slider* target = slider_.Get()) target->SetNormalizedValue(fraction);
}

}  // namespace game
