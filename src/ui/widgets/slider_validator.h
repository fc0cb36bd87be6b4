#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"

namespace game {

// Progress bar over a slider: a fraction 0..1 is mapped onto the slider's range, at once or animated.
class SliderValidator : public engine::Behaviour {
public:
    SliderValidator() = default;
    // The copy drives its own slider and starts with no animation.
    SliderValidator(const SliderValidator& other)
        : engine::Behaviour(other), slider_(other.slider_), progress_(other.progress_) {}

    engine::Slider* slider() const { return slider_.Get(); }
    // Shows the current fraction on the new slider.
    void SetSlider(engine::Slider* slider);

    // The fraction shown (or being animated towards the target), 0..1.
    float Value() const { return progress_; }
    // Stops a running animation and jumps to the fraction, clamped to 0..1. NaN is ignored.
    void Value(float fraction);
    // Stops a running animation and eases out from the current fraction to the clamped one over duration
    // seconds; a duration of 0 or less jumps. NaN is ignored.
    void SetValueSmooth(float fraction, float duration);

    // Picks the slider of its own object when none was set.
    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void Show(float fraction);

    engine::Ref<engine::Slider> slider_;
    float progress_ = 0.0f;
    engine::Tween tween_;
};

}  // namespace game
