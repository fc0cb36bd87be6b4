/*
 * Refreshes a Fortune badge on events and decides whether it is lit. OnAttach and OnDetach must
 * list the same three events, or a detached badge would still be called.
 */
#include "screens/fortune/fortune_notify_logic.h"

#include <memory>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"
#include "screens/main_menu/ui_main_menu_layer.h"

namespace game {
namespace {

engine::Action RefreshRequest(FortuneNotifyLogicBase* logic) {
    // The cast makes the delegate's target a NotifyLogicBase pointer, matching the bound method's
    // class.
    return engine::Action::Bind<&NotifyLogicBase::RequestRefresh>(static_cast<NotifyLogicBase*>(logic));
}

}  // namespace

void FortuneNotifyLogicBase::OnAttach() {
    UIMainMenuLayer::OnLayerInit.Register(RefreshRequest(this));
    DataManager::OnValidatePlayerData += RefreshRequest(this);
    GameEventBus::OnFortuneDataChanged += RefreshRequest(this);
}

void FortuneNotifyLogicBase::OnDetach() {
    UIMainMenuLayer::OnLayerInit.UnRegister(RefreshRequest(this));
    DataManager::OnValidatePlayerData -= RefreshRequest(this);
    GameEventBus::OnFortuneDataChanged -= RefreshRequest(this);
}

bool FortuneNotifyLogicBase::Evaluate() {
    // The local copy holds the service through all checks; no service means no badge.
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    return service && service->IsActive(fortuneType_) && service->HasClaimableReward(fortuneType_);
}

}  // namespace game
