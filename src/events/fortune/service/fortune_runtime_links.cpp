/*
 * Creates, starts and stops the shared FortuneService and ties the shop packages to it. Install
 * hands these functions to FortuneRuntime, through which the rest of the game calls them.
 * TryInitialize keeps the service in step with the current configuration and then binds the
 * packages. Bindings outlast a single service, so a purchase looks up FortuneRuntime::Service when
 * it lands.
 */
#include "events/fortune/service/fortune_runtime_links.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"
#include "shop/purchase_manager.h"

namespace game {
namespace {

// Product ids bound to the package count for this process (a boot starts a new purchase manager).
std::set<std::string>& BoundProductIds() {
    static std::set<std::string> ids;
    return ids;
}

// The set lives as long as the process, so a boot has to empty it. Otherwise ids still listed as
// bound would be skipped and the new purchase manager would get no action for them.
const engine::StaticResetRegistration kFortunePackageBindingsReset{"FortuneRuntimeLinks.Packages",
                                                                   [] { BoundProductIds().clear(); }};

void BindShopPackages(const FortuneShopSO* shop, PurchaseManager& purchases) {
    const FortuneShopData* data = shop != nullptr ? shop->Data() : nullptr;
    if (data == nullptr) return;
    for (const std::optional<LuckySpinIapPackageConfig>& package : data->IapPackages) {
        if (!package) continue;
        const std::optional<IAPProduct> product = GameEventBus::GetIAPProductByCategory(package->Category);
        // A product the store does not know yet is not marked as bound, so a later call can still
        // bind it.
        if (!product || product->ProductID.empty() || BoundProductIds().contains(product->ProductID))
            continue;
        BoundProductIds().insert(product->ProductID);
        // The product is captured by value because the local is gone when a purchase lands. The
        // service is looked up instead of captured, so a replacement made since the binding
        // receives the purchase; with no service, nothing happens.
        purchases.RegisterPurchaseGrantAction(product->ProductID, engine::Action::Closure([product] {
                                                  const std::shared_ptr<FortuneService> service =
                                                      FortuneRuntime::Service;
                                                  if (service) service->HandlePurchaseSuccess(&*product);
                                              }));
    }
}

}  // namespace

void FortuneRuntimeLinks::Install() {
    FortuneRuntime::Link({.Initialize = &TryInitialize, .Clear = &Clear, .IsActive = &IsActive});
}

bool FortuneRuntimeLinks::TryInitialize() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    // Missing player data or a missing holder leaves an existing service as it is, whereas a
    // missing or disabled configuration below clears it.
    if (!DataManager::PlayerData || !holder) return false;
    const std::shared_ptr<const FortuneConfigSO> config = holder->FortuneConfigSO;
    if (!config || !config->Enabled) {
        Clear();
        return false;
    }
    // Configurations are compared by pointer, so a reloaded object replaces the service even when
    // its content is equal. The old service is stopped before the new one takes its place.
    if (!FortuneRuntime::Service || FortuneRuntime::Service->Config() != config) {
        if (FortuneRuntime::Service) FortuneRuntime::Service->Stop();
        FortuneRuntime::Service = std::make_shared<FortuneService>(config, FortuneRepository{});
    }
    // A copy: a handler of the start's change events may clear the runtime.
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    // An unavailable service stays stored, and the next call asks it again.
    if (!service->IsAvailable()) return false;
    service->Start();
    // Store information may still be lacking at this point; the bootstrap binds again when it
    // arrives.
    BindPackagePurchases();
    return true;
}

void FortuneRuntimeLinks::Clear() {
    // Dropping the reference does not end a service that someone else still holds, so it is
    // stopped explicitly first.
    if (FortuneRuntime::Service) FortuneRuntime::Service->Stop();
    FortuneRuntime::Service.reset();
}

bool FortuneRuntimeLinks::IsActive(FortuneType type) {
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    return service && service->IsActive(type);
}

void FortuneRuntimeLinks::BindPackagePurchases() {
    const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance();
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    if (!purchases || !service || !service->Config() || !GameEventBus::GetIAPProductByCategory) return;
    // Both shops share the set of bound ids, so a product offered in both is registered once.
    BindShopPackages(service->Config()->EquipmentFortuneShop.get(), *purchases);
    BindShopPackages(service->Config()->PetFortuneShop.get(), *purchases);
}

}  // namespace game
