/*
 * Drives LuckySpinRuntime from a persistent object, passing on player data, purchase, token, focus
 * and pause events. Awake subscribes and makes the first initialisation; OnDestroy undoes that for
 * an instance that got so far. Initialising and purchase handling pass through StopIfDisabled, so
 * a configuration switched off during play takes the runtime and this object down at the next such
 * call. The static handlers fetch the service each time, so they keep working after it is
 * replaced.
 */
#include "events/lucky_spin/service/lucky_spin_runtime_bootstrap.h"

#include <memory>
#include <optional>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "services/analytics_service_manager.h"
#include "shop/purchase_manager.h"

namespace game {
namespace {

bool ConfigurationSwitchedOff() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    // With no holder or configuration yet the answer is false, so the bootstrap can be made early
    // and initialise on a later event.
    return holder && holder->LuckySpinConfigSO && !holder->LuckySpinConfigSO->Enabled;
}

// A purchase grant of the package of Category.
template <IAPCategory Category>
void RecordPackagePurchase() {
    // The copied pointer keeps the service alive through RecordIapPurchase, even if the runtime is
    // cleared meanwhile.
    const std::shared_ptr<LuckySpinService> service = LuckySpinRuntime::Service();
    // Tests the switch directly, not through StopIfDisabled, so a grant never tears the runtime
    // down in the middle of a purchase.
    if (!ConfigurationSwitchedOff() && service && service->Config()->GetIapPackage(Category))
        service->RecordIapPurchase(Category);
}

template <IAPCategory Category>
void RegisterPackageGrant(PurchaseManager& purchases) {
    // With the category as a template argument, each package has its own plain function to bind,
    // without captures. A category without a product is skipped.
    if (const IAPProduct* product = purchases.GetIAPProductByCategory(Category))
        purchases.RegisterPurchaseGrantAction(product->ProductID,
                                              engine::Action::Static<&RecordPackagePurchase<Category>>());
}

}  // namespace

void LuckySpinRuntimeBootstrap::Create() {
    if (Instance()) return;
    if (ConfigurationSwitchedOff()) {
        LuckySpinRuntime::Clear();
        return;
    }
    engine::GameObject* object = engine::GameObject::Create(ObjectName);
    engine::SceneManager::DontDestroyOnLoad(object);
    object->AddComponent<LuckySpinRuntimeBootstrap>();
}

bool LuckySpinRuntimeBootstrap::StopIfDisabled() {
    if (!ConfigurationSwitchedOff()) return false;
    // Does not depend on an instance, so the runtime is cleared even when none has been made.
    LuckySpinRuntime::Clear();
    if (const engine::Ref<LuckySpinRuntimeBootstrap>& self = Instance()) engine::Destroy(self->gameObject());
    return true;
}

bool LuckySpinRuntimeBootstrap::TryInitialize() {
    return !StopIfDisabled() && LuckySpinRuntime::TryInitialize();
}

void LuckySpinRuntimeBootstrap::TrackTokenBalance() {
    const std::shared_ptr<LuckySpinService>& service = LuckySpinRuntime::Service();
    const LuckySpinSaveData* data = service ? service->SaveData() : nullptr;
    // A balance of 0 is still reported; only a missing service or record skips the call.
    if (data != nullptr) AnalyticsServiceManager::UpdateTokenBalanceUserProperty(data->TokenAmount);
}

void LuckySpinRuntimeBootstrap::HandlePlayerDataReady() {
    // Comes first because it may create the service through which the balance is then read.
    TryInitialize();
    TrackTokenBalance();
}

void LuckySpinRuntimeBootstrap::HandlePurchaseSuccess(IAPProduct product) {
    if (StopIfDisabled()) return;
    const std::shared_ptr<LuckySpinService>& service = LuckySpinRuntime::Service();
    // Purchases of every kind arrive here; only a category with a package in the configuration
    // refreshes the screens.
    if (service && service->Config()->GetIapPackage(product.Category))
        GameEventBus::OnLuckySpinDataChanged.Invoke();
}

void LuckySpinRuntimeBootstrap::RegisterPackageGrants() {
    const engine::Ref<PurchaseManager>& purchases = PurchaseManager::Instance();
    if (!purchases) return;
    RegisterPackageGrant<IAPCategory::LuckySpinTokenSmall>(*purchases);
    RegisterPackageGrant<IAPCategory::LuckySpinTokenMedium>(*purchases);
    RegisterPackageGrant<IAPCategory::LuckySpinTokenLarge>(*purchases);
    RegisterPackageGrant<IAPCategory::LuckySpinTokenMega>(*purchases);
}

void LuckySpinRuntimeBootstrap::Awake() {
    MonoSingleton::Awake();
    // The base Awake has to run before this test, since it settles which object is the instance.
    if (!IsInstance() || StopIfDisabled()) return;
    subscribed_ = true;
    DataManager::OnValidatePlayerData += engine::Action::Static<&HandlePlayerDataReady>();
    GameEventBus::OnPurchaseSuccess += engine::Delegate<IAPProduct>::Static<&HandlePurchaseSuccess>();
    GameEventBus::OnLuckySpinTokenChanged += engine::Action::Static<&TrackTokenBalance>();
    RegisterPackageGrants();
    // Runs with the handlers already in place, so token changes raised while the session starts
    // are reported too; the call after it covers a balance that raised no event.
    TryInitialize();
    TrackTokenBalance();
}

// A duplicate or a switched-off bootstrap never subscribed and leaves the runtime alone.
void LuckySpinRuntimeBootstrap::OnDestroy() {
    if (!subscribed_) return;
    subscribed_ = false;
    DataManager::OnValidatePlayerData -= engine::Action::Static<&HandlePlayerDataReady>();
    GameEventBus::OnPurchaseSuccess -= engine::Delegate<IAPProduct>::Static<&HandlePurchaseSuccess>();
    GameEventBus::OnLuckySpinTokenChanged -= engine::Action::Static<&TrackTokenBalance>();
    // Follows the removals, so nothing raised while clearing can reach HandlePlayerDataReady and
    // start the runtime again. Clearing also writes pending quest progress.
    LuckySpinRuntime::Clear();
}

void LuckySpinRuntimeBootstrap::OnApplicationFocus(bool focused) {
    if (focused) {
        TryInitialize();
    } else {
        // Progress may still be waiting out the bridge's 3 s delay, and a game in the background
        // can be ended before that is over.
        LuckySpinRuntime::FlushQuestProgress();
    }
}

void LuckySpinRuntimeBootstrap::OnApplicationPause(bool paused) {
    if (paused) {
        // Leaving the game may raise both focus loss and pause; the second flush then finds
        // nothing pending.
        LuckySpinRuntime::FlushQuestProgress();
    } else {
        TryInitialize();
    }
}

}  // namespace game
