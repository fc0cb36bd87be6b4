#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "ui/widgets/bars/bar_fraction.h"

namespace game {

// A bar drawn by a filled image: a value out of a maximum (or a fraction) sets its fill, at once or
// with a tween. One tween at a time: every smooth request stops the running one.
class ImageSlider final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> filterImg;

    ImageSlider() = default;
    // The copy starts without a running tween.
    ImageSlider(const ImageSlider& other)
        : engine::Behaviour(other), filterImg(other.filterImg), bar_(other.bar_) {}

    void SetMaxValue(float maxValue) { bar_.maximum = maxValue; }
    // Keeps the maximum when maxValue is 0. A running tween is not stopped: its next step wins.
    void SetValue(float value, float maxValue);
    void UpdateProgress();
    // The value becomes maximum x progress, truncated to a whole number.
    void SetProgress(float progress);
    void SetValueSmooth(float value, float duration);
    // onValueChanged hears every stepped value after its redraw.
    void SetValueSmooth(float value, float duration, std::function<void(float)> onValueChanged,
                        engine::Ease ease);
    // Sets the fill alone (clamped to [0, 1]); the value is not changed.
    void SetNormalizedValue(float progress);
    void SetNormalizedValueSmooth(float progress, float duration, std::function<void()> onComplete);
    // onTravelPercentReached runs exactly once: at the first step that covers that share of the distance,
    // or at the end (at once for no duration or no change), before onComplete.
    void SetNormalizedValueSmooth(float progress, float duration, float callbackAtTravelPercent,
                                  std::function<void()> onTravelPercentReached,
                                  std::function<void()> onComplete);
    void StopSmooth();

    float progress() const { return bar_.progress; }

    // The scene builder's validation hook: shows the fraction.
    void OnValidate() { SetNormalizedValue(bar_.progress); }
    void OnCloned(const engine::CloneMap& clones) override { filterImg = clones.Remap(filterImg); }

private:
    BarFraction bar_;
    engine::Tween tween_;
};

}  // namespace game
