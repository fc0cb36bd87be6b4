#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A value between minValue and maxValue (a progress bar); its fill image shows the normalized value.
// onValueChanged is raised with the new value when it changes through SetValue or SetNormalizedValue.
class Slider final : public Behaviour {
public:
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Sets both ends (swapped when given in the wrong order) and clamps the value into them.
    void SetRange(float minValue, float maxValue);

    float value() const { return value_; }
    // Clamped into the range; NaN is refused.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // Where the value lies in the range, 0 to 1 (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    Image* fillImage() const { return fillImage_.Get(); }
    void SetFillImage(Image* image);

    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnCloned(const CloneMap& clones) override { fillImage_ = clones.Remap(fillImage_); }

private:
    // True when the value changed.
    bool Store(float value);
    void UpdateFill() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    Ref<Image> fillImage_;
    UIEvent<float> onValueChanged_;
};

}  // namespace engine
