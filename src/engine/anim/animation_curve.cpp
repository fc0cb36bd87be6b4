/*
 * Evaluates a keyed curve: the constructor sorts the keys, and Evaluate relies on that order to
 * find the segment around a time by binary search and blend its two keys.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& left, const Keyframe& right) { return left.time < right.time; });
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would leave a segment of no width, so one key holding the start value stands for
    // the whole curve.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
    return AnimationCurve({Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (!(time < keys_.back().time)) return keys_.back().value;

    // The first key after time; it has a left neighbour since time lies strictly inside the keys.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float at, const Keyframe& key) { return at < key.time; });
    const Keyframe& left = *std::prev(after);
    const Keyframe& right = *after;
    if (!std::isfinite(left.outTangent) || !std::isfinite(right.inTangent)) return left.value;

    // Greater than zero even with keys of equal time, since left.time <= time < right.time.
    const float span = right.time - left.time;
    const float s = (time - left.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to s. With flat tangents from 0 to
    // 10 and s = 0.25, h01 is 0.15625 and the result 1.5625.
    return h00 * left.value + h10 * span * left.outTangent + h01 * right.value + h11 * span * right.inTangent;
}

}  // namespace engine
