#pragma once

#include <functional>

#include "engine/platform/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

// Makes tweens that move a value from where the getter finds it (when the tween starts) to endValue
// over duration seconds, through the setter. To starts them at once; Build makes them without starting
// (Tween::Start runs them later), so a kind can be prepared ahead of its first use. They run on the
// current host's TweenRunner; without a host, or without a getter or setter, the answer is an empty handle.
class Tweener {
public:
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration);
    // Whole numbers, rounded at each step.
    static Tween To(std::function<int()> getter, std::function<void(int)> setter, int endValue,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                    float duration);
    // Colours and other four-component values.
    static Tween To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue,
                    float duration);
    // Rotations, along the shorter arc.
    static Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                    Quaternion endValue, float duration);

    // Moves nothing: completes `seconds` after it begins (started at once).
    static Tween Timer(float seconds);
    // An empty timeline, started at once; fill it in this frame.
    static Sequence NewSequence();

    static Tween Build(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                       float duration);
    static Tween Build(std::function<int()> getter, std::function<void(int)> setter, int endValue,
                       float duration);
    static Tween Build(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                       float duration);
    static Tween Build(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                       float duration);
    static Tween Build(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue,
                       float duration);
    static Tween Build(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                       Quaternion endValue, float duration);
};

}  // namespace engine
