/*
 * Keeps a value inside a range and mirrors its normalized place to a fill image. Every value
 * change passes through Store, which clamps, refreshes the fill and reports whether the value
 * differs; SetValue raises the event from that.
 */
#include "engine/ui/slider.h"

#include <cmath>
#include <utility>

#include "engine/platform/math.h"
#include "engine/ui/image.h"

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
    if (std::isnan(minValue) || std::isnan(maxValue)) return;
    if (minValue > maxValue) std::swap(minValue, maxValue);
    minValue_ = minValue;
    maxValue_ = maxValue;
    // Clamps again and may notify: value 8 in a new range of 0 to 5 becomes 5.
    SetValue(value_);
}

void Slider::SetValue(float value) {
    if (Store(value)) onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    Store(value);
}

float Slider::normalizedValue() const {
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float fraction) {
    if (std::isnan(fraction)) return;
    SetValue(Mathf::Lerp(minValue_, maxValue_, fraction));
}

void Slider::SetFillImage(Image* image) {
    fillImage_ = image;
    UpdateFill();
}

bool Slider::Store(float value) {
    if (std::isnan(value)) return false;
    const float clamped = Mathf::Clamp(value, minValue_, maxValue_);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Runs for an unchanged value too, since the range may have moved: 5 fills half of 0 to 10 but
    // a quarter of 0 to 20.
    UpdateFill();
    return changed;
}

void Slider::UpdateFill() const {
    if (Image* fill = fillImage_.Get()) fill->SetFillAmount(normalizedValue());
}

}  // namespace engine
