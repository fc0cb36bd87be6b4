/*
 * Decides whether the carnival badge shows by asking the current service, and requests a fresh
 * answer whenever one of four signals fires. Attaching and detaching must cover the same four, or
 * a signal would keep calling a detached logic.
 */
#include "screens/carnival/carnival_notify_logic.h"

#include <memory>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_service.h"
#include "screens/main_menu/ui_main_menu_layer.h"

namespace game {

namespace {

// Built anew for each call, so removal relies on two bindings of the same method and object being
// equal.
engine::Action RefreshRequest(CarnivalNotifyLogic* logic) {
    return engine::Action::Bind<&NotifyLogicBase::RequestRefresh>(static_cast<NotifyLogicBase*>(logic));
}

}  // namespace

void CarnivalNotifyLogic::OnAttach() {
    UIMainMenuLayer::OnLayerInit.Register(RefreshRequest(this));
    DataManager::OnValidatePlayerData += RefreshRequest(this);
    GameEventBus::OnCarnivalDataChanged += RefreshRequest(this);
    EventManager::Register(EventName::StageCompleted, RefreshRequest(this));
}

void CarnivalNotifyLogic::OnDetach() {
    UIMainMenuLayer::OnLayerInit.UnRegister(RefreshRequest(this));
    DataManager::OnValidatePlayerData -= RefreshRequest(this);
    GameEventBus::OnCarnivalDataChanged -= RefreshRequest(this);
    EventManager::UnRegister(EventName::StageCompleted, RefreshRequest(this));
}

bool CarnivalNotifyLogic::Evaluate() {
    // The local copy keeps the service alive during the question; without a service there is no
    // badge.
    const std::shared_ptr<CarnivalService> service = CarnivalRuntime::Service;
    return service && service->HasRedDot();
}

}  // namespace game
