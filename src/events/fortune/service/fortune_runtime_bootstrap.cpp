/*
 * Drives FortuneRuntime from engine and data events through one object that survives scene loads.
 * Awake subscribes to player data validation and store information, then makes the first attempt
 * to initialise. Later events repeat the attempt, so one that failed for want of data gets another
 * chance. OnDestroy undoes the subscriptions and clears the runtime.
 */
#include "events/fortune/service/fortune_runtime_bootstrap.h"

#include <string>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_runtime_links.h"
#include "events/fortune/service/fortune_service.h"

namespace game {
namespace {

// The catalogue may arrive after the service starts.
void BindPackagesOnStoreInfo(std::string) {
    // Products already bound are skipped, so each arrival of store information adds only the new
    // ones.
    FortuneRuntimeLinks::BindPackagePurchases();
}

}  // namespace

void FortuneRuntimeBootstrap::Create() {
    if (Instance()) return;
    engine::GameObject* object = engine::GameObject::Create(ObjectName);
    engine::SceneManager::DontDestroyOnLoad(object);
    object->AddComponent<FortuneRuntimeBootstrap>();
}

void FortuneRuntimeBootstrap::Awake() {
    MonoSingleton::Awake();
    // A duplicate leaves here with subscribed_ still false, so its OnDestroy neither removes
    // handlers nor clears the runtime that the real instance keeps up.
    if (!IsInstance()) return;
    subscribed_ = true;
    DataManager::OnValidatePlayerData +=
        engine::Action::Bind<&FortuneRuntimeBootstrap::OnPlayerDataValidated>(this);
    GameEventBus::OnReceivePackInfoFromStore +=
        MulticastDelegate<std::string>::Handler::Static<&BindPackagesOnStoreInfo>();
    FortuneRuntime::TryInitialize();
}

void FortuneRuntimeBootstrap::OnDestroy() {
    if (!subscribed_) return;
    subscribed_ = false;
    // The handler holds this object's address; left in place, it would be called on a destroyed
    // object.
    DataManager::OnValidatePlayerData -=
        engine::Action::Bind<&FortuneRuntimeBootstrap::OnPlayerDataValidated>(this);
    GameEventBus::OnReceivePackInfoFromStore -=
        MulticastDelegate<std::string>::Handler::Static<&BindPackagesOnStoreInfo>();
    FortuneRuntime::Clear();
}

void FortuneRuntimeBootstrap::OnApplicationFocus(bool focused) {
    if (focused) FortuneRuntime::TryInitialize();
}

void FortuneRuntimeBootstrap::OnApplicationPause(bool paused) {
    if (!paused) {
        FortuneRuntime::TryInitialize();
    } else if (FortuneRuntime::Service) {
        // The app may be ended while in the background, so quest progress is not left waiting for
        // its delayed save.
        FortuneRuntime::Service->FlushQuestProgress();
    }
}

void FortuneRuntimeBootstrap::OnPlayerDataValidated() {
    FortuneRuntime::TryInitialize();
}

}  // namespace game
