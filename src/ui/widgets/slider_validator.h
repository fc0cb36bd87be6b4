#pragma once

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"

namespace game {

// Progress bar over a slider: a fraction 0..1 is mapped onto Range (x at 0, y at 1) and kept in
// Progress; the slider shows Progress after UpdateProgress or on every step of a smooth change.
class SliderValidator : public engine::Behaviour {
public:
    engine::Vector2 Range{0.0f, 1.0f};
    // The slider value to show.
    float Progress = 0.0f;

    SliderValidator() = default;
    // The copy drives its own slider and starts with no animation.
    SliderValidator(const SliderValidator& other)
        : engine::Behaviour(other), Range(other.Range), Progress(other.Progress), slider_(other.slider_) {}

    engine::Slider* slider() const { return slider_.Get(); }
    // Shows Progress on the new slider.
    void SetSlider(engine::Slider* slider);

    // Where Progress lies in Range; 0 for a range of no width.
    float Value() const;
    // Stores the mapped fraction, clamped into Range, without moving the slider. NaN is ignored.
    void Value(float fraction);
    // Stops a running animation and eases Progress out to the mapped fraction over duration seconds,
    // moving the slider at every step; a duration of 0 or less jumps there. NaN is ignored.
    void SetValueSmooth(float fraction, float duration);
    // The slider's value = Progress, clamped into Range.
    void UpdateProgress();

    // The scene builder's validation hook: the slider of its own object when none is set, then Progress.
    void OnValidate();
    void Awake() override { OnValidate(); }
    void OnCloned(const engine::CloneMap& clones) override;

private:
    float Map(float fraction) const;
    void Show(float progress);

    engine::Ref<engine::Slider> slider_;
    engine::Tween tween_;
};

}  // namespace game
