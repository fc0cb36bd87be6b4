#pragma once

#include "engine/platform/math.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class SpriteRenderer;
class Transform;

// Tweens bound to a property of an engine object, started at once. Each is linked to its target: it dies,
// without completing, with the target, and never touches a destroyed one. A missing target gives an empty
// handle.
class TweenTargets {
public:
    TweenTargets() = delete;

    static Tween LocalScale(Transform* target, Vector3 endValue, float duration);
    static Tween LocalPosition(Transform* target, Vector3 endValue, float duration);
    static Tween LocalRotation(Transform* target, Quaternion endValue, float duration);
    static Tween AnchoredPosition(RectTransform* target, Vector2 endValue, float duration);
    static Tween SizeDelta(RectTransform* target, Vector2 endValue, float duration);
    static Tween Alpha(CanvasGroup* target, float endValue, float duration);
    static Tween Color(Graphic* target, Vector4 endValue, float duration);
    static Tween Color(SpriteRenderer* target, Vector4 endValue, float duration);
};

}  // namespace engine
