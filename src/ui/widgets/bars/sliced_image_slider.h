#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/sliced_filled_image.h"
#include "ui/widgets/bars/bar_fraction.h"

namespace game {

// A bar drawn by a nine-sliced image with a directional fill: a value out of a maximum sets its fill, at
// once or with a tween. Every change stops the running tween first, so the last request wins.
class SlicedImageSlider final : public engine::Behaviour {
public:
    engine::Ref<engine::SlicedFilledImage> filterImg;

    SlicedImageSlider() = default;
    // The copy starts without a running tween.
    SlicedImageSlider(const SlicedImageSlider& other)
        : engine::Behaviour(other), filterImg(other.filterImg), bar_(other.bar_) {}

    void SetMaxValue(float maxValue) { bar_.maximum = maxValue; }
    // Stops the running tween; keeps the maximum when maxValue is 0.
    void SetValue(float value, float maxValue);
    void UpdateProgress();
    void SetProgress(float progress);
    // onDone runs when the tween completes (not when it is stopped).
    void SetValueSmooth(float value, float duration, engine::Ease ease, std::function<void()> onDone);

    float MaxValue() const { return bar_.maximum; }
    float Value() const { return bar_.value; }
    float GetProgress() const { return bar_.progress; }

    // The scene builder's validation hook: shows the fraction.
    void OnValidate();
    void OnCloned(const engine::CloneMap& clones) override { filterImg = clones.Remap(filterImg); }

private:
    void StopTween();

    BarFraction bar_;
    engine::Tween tween_;
};

}  // namespace game
