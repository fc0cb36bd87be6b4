/*
 * Puts a transform into one of its stored poses, at once or through a tween, and records new poses
 * from its current values. Both ways of applying a pose follow the same path: stop the running
 * tween, find the record by its index, resolve the target, then drive position, rotation and local
 * scale. Because the stop comes first, a request for an unknown index changes no pose but still
 * ends the motion in progress.
 */
#include "ui/widgets/state_handles/transform_state_handle.h"

#include "engine/scene/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweener.h"

namespace game {

void TransformStateHandle::SetupState(int stateIndex) {
    Cancel();
    const std::optional<size_t> position = FindStatePosition(stateDatas, stateIndex);
    engine::Transform* target = Target();
    if (!position || !target) return;
    const TransformStateData& state = stateDatas[*position];
    target->SetPosition(state.position);
    target->SetRotation(state.rotation);
    target->SetLocalScale(state.localScale);
}

void TransformStateHandle::SetupStateSmooth(int stateIndex) {
    Cancel();
    const std::optional<size_t> position = FindStatePosition(stateDatas, stateIndex);
    engine::Transform* target = Target();
    if (!position || !target) return;
    const TransformStateData& state = stateDatas[*position];
    engine::Sequence sequence = engine::Tweener::NewSequence();
    sequence
        .Join(engine::Tweener::Build([target] { return target->position(); },
                                     [target](engine::Vector3 value) { target->SetPosition(value); },
                                     state.position, duration)
                  .SetEase(ease))
        .Join(engine::Tweener::Build([target] { return target->rotation(); },
                                     [target](engine::Quaternion value) { target->SetRotation(value); },
                                     state.rotation, duration)
                  .SetEase(ease))
        .Join(engine::Tweener::Build([target] { return target->localScale(); },
                                     [target](engine::Vector3 value) { target->SetLocalScale(value); },
                                     state.localScale, duration)
                  .SetEase(ease));
    // The handle stops it when it goes; the link covers a transform that goes first.
    _motionHandle = sequence.AsTween().SetLink(target);
}

void TransformStateHandle::SaveCurrentState() {
    const engine::Transform* target = Target();
    if (!target) return;
    // The index is computed before push_back appends, so it depends on the earlier records only.
    stateDatas.push_back({.Index = NextStateIndex(stateDatas),
                          .position = target->position(),
                          .rotation = target->rotation(),
                          .localScale = target->localScale()});
}

// Without a target the list stays empty, since SaveCurrentState returns before it appends.
void TransformStateHandle::Reset() {
    stateDatas.clear();
    SaveCurrentState();
}

engine::Transform* TransformStateHandle::Target() {
    // An empty reference is filled with this component's own transform on first use; one already
    // set is kept.
    if (!transformComponent) transformComponent = transform();
    return transformComponent.Get();
}

void TransformStateHandle::Cancel() {
    if (_motionHandle.IsActive()) _motionHandle.Kill();
}

}  // namespace game
