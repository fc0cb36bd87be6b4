/*
 * Replays a layer's states on its show event. Awake attaches PlayAnim to that event; PlayAnim
 * resets the states and leaves an index in pendingState_, which the next Update uses once.
 * Disabling, destroying or cloning empties pendingState_, so an interrupted show does not animate
 * later.
 */
#include "screens/common/show_layer_animator.h"

#include "engine/scene/game_object.h"

namespace game {

void ShowLayerAnimator::PlayAnim() {
    for (const auto& state : animationStateBases) {
        if (state) state->SetupState(0);
    }
    pendingState_ = nextShowStateIndex_;
    nextShowStateIndex_ = kUsualShowStateIndex;
}

void ShowLayerAnimator::Awake() {
    if (!layerBase) layerBase = gameObject()->GetComponent<LayerBase>();
    if (layerBase)
        layerBase->OnShowLayer().AddListener(engine::Action::Bind<&ShowLayerAnimator::PlayAnim>(this));
}

void ShowLayerAnimator::OnDisable() {
    pendingState_.reset();
}

void ShowLayerAnimator::OnDestroy() {
    pendingState_.reset();
    if (layerBase)
        layerBase->OnShowLayer().RemoveListener(engine::Action::Bind<&ShowLayerAnimator::PlayAnim>(this));
}

void ShowLayerAnimator::Update() {
    if (!pendingState_) return;
    const int stateIndex = *pendingState_;
    // Cleared before the states are called, so a PlayAnim made from inside one of those calls
    // would stay pending for the next update.
    pendingState_.reset();
    for (const auto& state : animationStateBases) {
        if (state) state->SetupStateSmooth(stateIndex);
    }
}

void ShowLayerAnimator::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    layerBase.Remap(clones);
    for (auto& state : animationStateBases) state.Remap(clones);
    pendingState_.reset();
}

}  // namespace game
