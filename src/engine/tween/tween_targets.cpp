/*
 * Turns a property of an engine object into a running tween. Each public method picks a value type
 * plus a member getter and setter, and Bind wraps the two in closures over a weak-style reference
 * and passes them to Tweener::To. The link and the closures both watch the target: the link ends
 * the tween, the closures keep late calls off a dead object.
 */
#include "engine/tween/tween_targets.h"

#include <functional>

#include "engine/fx/sprite_renderer.h"
#include "engine/object.h"
#include "engine/platform/log.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// The property of target through Get and Set, read and written only while the target lives.
template <class T, class Target, auto Get, auto Set>
Tween Bind(Target* target, T endValue, float duration, const char* property) {
    // Checked before anything is built, so a null or destroyed target costs one log line and no
    // tween reaches the runner.
    if (!IsAlive(target)) {
        Log::Error("TweenTargets: a {} tween without a live target was not made", property);
        return {};
    }
    // The closures hold this Ref rather than the raw pointer, since they can outlive the target.
    const Ref<Target> ref(target);
    // Only Step checks the link. A sequence calling AdvanceTo, or Kill(true) writing the end
    // value, gets here without that check, so both closures test the reference themselves. With
    // the target gone, the getter answers endValue and the setter writes nothing.
    std::function<T()> getter = [ref, endValue] { return ref ? (ref.Get()->*Get)() : endValue; };
    std::function<void(T)> setter = [ref](T value) {
        if (ref) (ref.Get()->*Set)(value);
    };
    return Tweener::To(std::move(getter), std::move(setter), endValue, duration).SetLink(target);
}

}  // namespace

Tween TweenTargets::LocalScale(Transform* target, Vector3 endValue, float duration) {
    return Bind<Vector3, Transform, &Transform::localScale, &Transform::SetLocalScale>(target, endValue,
                                                                                       duration, "scale");
}

Tween TweenTargets::LocalPosition(Transform* target, Vector3 endValue, float duration) {
    return Bind<Vector3, Transform, &Transform::localPosition, &Transform::SetLocalPosition>(
        target, endValue, duration, "position");
}

// The Quaternion type selects the slerp overload of Interpolate instead of the componentwise one.
Tween TweenTargets::LocalRotation(Transform* target, Quaternion endValue, float duration) {
    return Bind<Quaternion, Transform, &Transform::localRotation, &Transform::SetLocalRotation>(
        target, endValue, duration, "rotation");
}

Tween TweenTargets::AnchoredPosition(RectTransform* target, Vector2 endValue, float duration) {
    return Bind<Vector2, RectTransform, &RectTransform::anchoredPosition,
                &RectTransform::SetAnchoredPosition>(target, endValue, duration, "anchored position");
}

Tween TweenTargets::SizeDelta(RectTransform* target, Vector2 endValue, float duration) {
    return Bind<Vector2, RectTransform, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta>(
        target, endValue, duration, "size");
}

// SetAlpha clamps what an overshooting ease produces: from 0 to 1 at an eased fraction of 1.1, the
// setter receives 1.1 and the group stores 1.
Tween TweenTargets::Alpha(CanvasGroup* target, float endValue, float duration) {
    return Bind<float, CanvasGroup, &CanvasGroup::alpha, &CanvasGroup::SetAlpha>(target, endValue, duration,
                                                                                 "group alpha");
}

Tween TweenTargets::Color(Graphic* target, Vector4 endValue, float duration) {
    return Bind<Vector4, Graphic, &Graphic::color, &Graphic::SetColor>(target, endValue, duration, "colour");
}

Tween TweenTargets::Color(SpriteRenderer* target, Vector4 endValue, float duration) {
    return Bind<Vector4, SpriteRenderer, &SpriteRenderer::color, &SpriteRenderer::SetColor>(
        target, endValue, duration, "sprite colour");
}

}  // namespace engine
