/*
 * Turns application and game signals into calls on CarnivalRuntime. Awake subscribes and makes the
 * first attempt to initialise, later signals repeat it or flush progress, and OnDestroy undoes the
 * set-up. The subscribed_ flag marks the object that holds the subscriptions and may therefore
 * clear the runtime.
 */
#include "events/carnival/service/carnival_runtime_bootstrap.h"

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_service.h"

namespace game {

void CarnivalRuntimeBootstrap::Create() {
    if (Instance()) return;
    engine::GameObject* object = engine::GameObject::Create(ObjectName);
    engine::SceneManager::DontDestroyOnLoad(object);
    object->AddComponent<CarnivalRuntimeBootstrap>();
}

void CarnivalRuntimeBootstrap::Awake() {
    MonoSingleton::Awake();
    // A duplicate leaves here with subscribed_ false, so its OnDestroy won't clear the runtime
    // that the real instance keeps up.
    if (!IsInstance()) return;
    subscribed_ = true;
    DataManager::OnValidatePlayerData +=
        engine::Action::Bind<&CarnivalRuntimeBootstrap::OnPlayerDataValidated>(this);
    GameEventBus::OnPurchaseSuccess +=
        engine::Delegate<IAPProduct>::Bind<&CarnivalRuntimeBootstrap::OnPurchaseSucceeded>(this);
    // Tried at once because the player data may be loaded already; if it isn't, the call returns
    // false and the validation event tries again.
    CarnivalRuntime::TryInitialize();
}

void CarnivalRuntimeBootstrap::OnDestroy() {
    if (!subscribed_) return;
    subscribed_ = false;
    DataManager::OnValidatePlayerData -=
        engine::Action::Bind<&CarnivalRuntimeBootstrap::OnPlayerDataValidated>(this);
    GameEventBus::OnPurchaseSuccess -=
        engine::Delegate<IAPProduct>::Bind<&CarnivalRuntimeBootstrap::OnPurchaseSucceeded>(this);
    // Follows the removal of the handlers, so no event can set the carnival up again through this
    // object.
    CarnivalRuntime::Clear();
}

void CarnivalRuntimeBootstrap::OnApplicationFocus(bool focused) {
    // Focus and pause signals may both come for one switch. Repeating the calls does no harm: a
    // second flush finds nothing pending, and an unchanged configuration keeps its service.
    if (focused) {
        CarnivalRuntime::TryInitialize();
    } else {
        CarnivalRuntime::FlushProgress();
    }
}

void CarnivalRuntimeBootstrap::OnApplicationPause(bool paused) {
    if (paused) {
        CarnivalRuntime::FlushProgress();
    } else {
        CarnivalRuntime::TryInitialize();
    }
}

void CarnivalRuntimeBootstrap::OnApplicationQuit() {
    CarnivalRuntime::FlushProgress();
}

void CarnivalRuntimeBootstrap::OnPlayerDataValidated() {
    CarnivalRuntime::TryInitialize();
}

void CarnivalRuntimeBootstrap::OnPurchaseSucceeded(IAPProduct product) {
    if (CarnivalRuntime::Service) CarnivalRuntime::Service->RecordIapPurchase(product.Category);
}

}  // namespace game
