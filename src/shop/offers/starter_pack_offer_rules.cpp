/*
 * Gates the starter pack's main-menu popup on the shop unlock, the offer-pack rules, past
 * purchases and, on request, the shown flag. That flag lives in the save record, while the event
 * and ShowInSection are statics that a reset clears.
 */
#include "shop/offers/starter_pack_offer_rules.h"

#include <set>
#include <string>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "progression/progression_bar_service.h"
#include "shop/offers/offer_pack_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

const engine::StaticResetRegistration kResetStarterPackOfferRules{
    "StarterPackOfferRules", [] {
        StarterPackOfferRules::OnFirstShown.Clear();
        StarterPackOfferRules::ShowInSection = false;
    }};

}  // namespace

bool StarterPackOfferRules::TryToShow(bool requireShownBefore) {
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    // With requireShownBefore true and the flag unset nothing opens, so a call with false, or
    // MarkShown itself, has to come first.
    if (!layers || !ProgressionBarService::IsShopUnlocked() || !CanShow() || IsPurchaseStarterPack() ||
        (requireShownBefore && !HasShown()))
        return false;
    layers->ShowPopupStarterPackMainmenu();
    // Called at every showing; MarkShown returns early once the flag is set, so the save and the
    // event are not repeated.
    MarkShown();
    return true;
}

bool StarterPackOfferRules::HasShown() {
    return DataManager::PlayerData && DataManager::PlayerData->HasShownStarterPackOffer;
}

bool StarterPackOfferRules::CanShow() {
    const engine::Ref<OfferPackManager>& offers = OfferPackManager::Instance();
    return offers && offers->CanShowPackBundle(IAPCategory::StarterPack);
}

void StarterPackOfferRules::MarkShown() {
    if (!DataManager::PlayerData || DataManager::PlayerData->HasShownStarterPackOffer) return;
    // Set before the event is raised, so a listener that calls MarkShown again does not raise it a
    // second time.
    DataManager::PlayerData->HasShownStarterPackOffer = true;
    DataManager::SavePlayerData().Forget();
    OnFirstShown.Invoke();
}

bool StarterPackOfferRules::IsPurchaseStarterPack() {
    std::set<std::string> ids;
    if (const std::optional<IAPProduct> product = Product()) ids.insert(product->ProductID);
    return DataManager::HasPurchaseAny(&ids);
}

std::optional<IAPProduct> StarterPackOfferRules::Product() {
    const auto& lookUp = GameEventBus::GetIAPProductByCategory;
    return lookUp ? lookUp(IAPCategory::StarterPack) : std::nullopt;
}

}  // namespace game
