/*
 * Brings a rectangle's position, scale and size to those of a numbered record, at once or through
 * three joined tweens. Both ways cancel the running motion first, because it would go on writing
 * over the new values. The motion is held as one sequence, so a single Kill stops all three parts,
 * and disabling or destroying the handle does the same.
 */
#include "ui/widgets/state_handles/rect_transform_state_handle.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweener.h"

namespace game {

void RectTransformStateHandle::SetupState(int stateIndex) {
    // Comes before the lookup, so a request for an unknown state also ends a running motion.
    Cancel();
    const std::optional<size_t> position = FindStatePosition(stateDatas, stateIndex);
    engine::RectTransform* rect = Target();
    if (!position || !rect) return;
    const RectTransformStateData& state = stateDatas[*position];
    rect->transform()->SetLocalScale(state.localScale);
    rect->SetSizeDelta(state.sizeDelta);
    rect->SetAnchoredPosition(state.anchoredPosition);
}

void RectTransformStateHandle::SetupStateSmooth(int stateIndex) {
    Cancel();
    const std::optional<size_t> position = FindStatePosition(stateDatas, stateIndex);
    engine::RectTransform* rect = Target();
    if (!position || !rect) return;
    const RectTransformStateData& state = stateDatas[*position];
    engine::Transform* transform = rect->transform();
    engine::Sequence sequence = engine::Tweener::NewSequence();
    // Joined tweens run side by side, and with one duration and ease the three values arrive
    // together. The getters and setters hold raw pointers, so the sequence must not outlive the
    // rectangle. An overshooting ease such as the default OutBack carries the values past the
    // record's before they settle.
    sequence
        .Join(engine::Tweener::Build([rect] { return rect->anchoredPosition(); },
                                     [rect](engine::Vector2 value) { rect->SetAnchoredPosition(value); },
                                     state.anchoredPosition, duration)
                  .SetEase(ease))
        .Join(engine::Tweener::Build([transform] { return transform->localScale(); },
                                     [transform](engine::Vector3 value) { transform->SetLocalScale(value); },
                                     state.localScale, duration)
                  .SetEase(ease))
        .Join(engine::Tweener::Build([rect] { return rect->sizeDelta(); },
                                     [rect](engine::Vector2 value) { rect->SetSizeDelta(value); },
                                     state.sizeDelta, duration)
                  .SetEase(ease));
    // The handle stops it when it goes; the link covers a rectangle that goes first.
    motion_ = sequence.AsTween().SetLink(rect);
}

void RectTransformStateHandle::SaveCurrentState() {
    const engine::RectTransform* rect = Target();
    if (!rect) return;
    // The values come from the rectangle and not from a record, so a save during a motion stores
    // the intermediate look.
    stateDatas.push_back({.Index = NextStateIndex(stateDatas),
                          .anchoredPosition = rect->anchoredPosition(),
                          .localScale = rect->transform()->localScale(),
                          .sizeDelta = rect->sizeDelta()});
}

void RectTransformStateHandle::Reset() {
    // Emptied first, so that NextStateIndex gives the saved record number 0. Without a rectangle
    // the list stays empty.
    stateDatas.clear();
    SaveCurrentState();
}

engine::RectTransform* RectTransformStateHandle::Target() {
    if (!rectTransform) rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    return rectTransform.Get();
}

void RectTransformStateHandle::Cancel() {
    if (motion_.IsActive()) motion_.Kill();
}

}  // namespace game
