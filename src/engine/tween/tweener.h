#pragma once

#include <functional>

#include "engine/platform/math.h"
#include "engine/tween/tween.h"

namespace engine {

// Makes tweens that move a value from where the getter finds it (when the tween starts) to endValue
// over duration seconds, through the setter. They run on the current host's TweenRunner; without a
// host, or without a getter or setter, the answer is an empty handle.
class Tweener {
public:
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                    float duration);
    // Colours and other four-component values.
    static Tween To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue,
                    float duration);
};

}  // namespace engine
