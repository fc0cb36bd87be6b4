/*
 * Mirrors GameConfig::NoInternet() onto the active state of one node. Start hooks OnUpdate to the
 * clock's routine, OnEnable runs the same check at once, and OnDestroy takes the hook back.
 */
#include "screens/common/ui_maintain_internet_layer.h"

#include "config/game_config.h"
#include "core/time/game_time_manager.h"

namespace game {

void UIMaintainInternetLayer::OnUpdate() {
    engine::GameObject* indicator = noInternetGO.Get();
    if (indicator == nullptr) return;
    const bool offline = GameConfig::NoInternet();
    // Ticks that find the state unchanged leave the node alone.
    if (indicator->activeSelf() != offline) indicator->SetActive(offline);
}

void UIMaintainInternetLayer::Start() {
    if (const engine::Ref<GameTimeManager>& clock = GameTimeManager::Instance()) {
        clock->OnUpdateRoutine.Add(engine::Action::Bind<&UIMaintainInternetLayer::OnUpdate>(this));
        // Set only when a clock was there, so OnDestroy knows whether it has a binding to remove.
        subscribed_ = true;
    }
}

void UIMaintainInternetLayer::OnEnable() {
    OnUpdate();
}

void UIMaintainInternetLayer::OnDestroy() {
    if (!subscribed_) return;
    if (const engine::Ref<GameTimeManager>& clock = GameTimeManager::Instance())
        clock->OnUpdateRoutine.Remove(engine::Action::Bind<&UIMaintainInternetLayer::OnUpdate>(this));
}

void UIMaintainInternetLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    noInternetGO.Remap(clones);
}

}  // namespace game
