/*
 * Slides a UI element into place: Play sets it at the start and leaves the move to a tween one
 * frame later, while ForceShow puts it straight at the end, and both first call Cancel, whose
 * version bump makes a Play still waiting for its frame give up.
 */
#include "ui/widgets/animations/anim_show_ui_element.h"

#include "engine/scene/game_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tween/tween_targets.h"

namespace game {

engine::Task<> AnimShowUIElement::Play() {
    if (!gameObject()->activeInHierarchy()) co_return;
    // Both ends and the offset are fixed before the wait, while duration and ease are read after
    // it.
    const engine::Vector2 start = startPosition;
    const engine::Vector2 end = endPosition;
    Cancel();
    const engine::Vector2 offset{0.0f, AdsHeight};
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) co_return;
    rect->SetAnchoredPosition(start + offset);
    // Read after Cancel has raised the number; taken earlier, it would be stale at once and the
    // slide would never start.
    const int version = playVersion_;
    co_await engine::NextFrame(GetCancellationTokenOnDestroy());
    // The rectangle may have gone during the frame, or another request taken over.
    rect = rectTransform.Get();
    if (!rect || version != playVersion_) co_return;
    motion_ = engine::TweenTargets::AnchoredPosition(rect, end + offset, duration).SetEase(ease);
}

void AnimShowUIElement::ForceShow() {
    if (!gameObject()->activeInHierarchy()) return;
    Cancel();
    if (engine::RectTransform* rect = rectTransform.Get())
        rect->SetAnchoredPosition(endPosition + engine::Vector2{0.0f, AdsHeight});
}

void AnimShowUIElement::Reset() {
    // With a rectangle already set, endPosition is kept as well.
    if (rectTransform) return;
    rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    if (const engine::RectTransform* rect = rectTransform.Get()) endPosition = rect->anchoredPosition();
}

void AnimShowUIElement::Cancel() {
    ++playVersion_;
    if (motion_.IsActive()) motion_.Kill();
}

}  // namespace game
