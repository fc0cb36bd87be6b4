#pragma once

#include <vector>

namespace engine {

// One key of an AnimationCurve: the value at a time and the curve's slope arriving at (inTangent) and
// leaving (outTangent) that time. A non-finite tangent makes the segment on that side a step.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

// A value over time given by keys: cubic Hermite between neighbouring keys, each segment using the left
// key's outTangent and the right key's inTangent; before the first key and after the last the end value
// holds. A value type, cheap to copy for a handful of keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are kept sorted by time; keys of equal time keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // From (timeStart, valueStart) to (timeEnd, valueEnd) with flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The ease-in-out from (0, 0) to (1, 1): 3t² - 2t³ on [0, 1].
    static AnimationCurve EaseInOut() { return EaseInOut(0.f, 0.f, 1.f, 1.f); }

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // 0 without keys; a NaN time reads as before the first key.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
