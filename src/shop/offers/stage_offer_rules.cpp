/*
 * Combines the save record's LevelDisplay, the stage configuration and the product resolver to
 * decide whether an offer exists and may open. Granted purchases come back through
 * GameEventBus::OnPurchaseSuccess and add the stage to the save record, where
 * IsPurchaseCurrentStage finds it and keeps TryToShow from opening the popup again. Init has to
 * run before a purchase can be recorded.
 */
#include "shop/offers/stage_offer_rules.h"

#include <algorithm>

#include "config/config_holder.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "progression/progression_bar_service.h"
#include "shop/offers/stage_offer_config_so.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

using StageOfferPurchaseHandler = engine::Delegate<IAPProduct>;

// After a reset the purchase handler is detached, so Init must run again before purchases are
// followed.
const engine::StaticResetRegistration kStageOfferRulesReset{"StageOfferRules", [] {
                                                                StageOfferRules::Dispose();
                                                                StageOfferRules::ShowInSection = false;
                                                            }};

}  // namespace

void StageOfferRules::Init() {
    // Without this removal a second Init would leave two handlers, and each purchase would be
    // handled twice.
    Dispose();
    GameEventBus::OnPurchaseSuccess +=
        StageOfferPurchaseHandler::Static<&StageOfferRules::OnPurchaseSuccess>();
}

void StageOfferRules::Dispose() {
    GameEventBus::OnPurchaseSuccess -=
        StageOfferPurchaseHandler::Static<&StageOfferRules::OnPurchaseSuccess>();
}

IAPCategory StageOfferRules::CurrentStageCategory() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->StageOfferConfigSO || !DataManager::PlayerData) return IAPCategory::None;
    return holder->StageOfferConfigSO->GetCategory(DataManager::PlayerData->LevelDisplay);
}

std::optional<IAPProduct> StageOfferRules::Product() {
    const IAPCategory category = CurrentStageCategory();
    // The resolver may be unset, so it is tested before it is called.
    if (category == IAPCategory::None || !GameEventBus::GetIAPProductByCategory) return std::nullopt;
    return GameEventBus::GetIAPProductByCategory(category);
}

bool StageOfferRules::IsUnlockShop() {
    return ProgressionBarService::IsLayerUnlocked(LayerType::ShopLayer);
}

bool StageOfferRules::IsPurchaseCurrentStage() {
    if (!DataManager::PlayerData || !DataManager::PlayerData->StagePurchaseStageOffer) return false;
    const std::vector<int32_t>& bought = *DataManager::PlayerData->StagePurchaseStageOffer;
    // Only the stage the player stands on counts: with 7 in the list, LevelDisplay 7 gives true
    // and LevelDisplay 8 gives false.
    return std::find(bought.begin(), bought.end(), DataManager::PlayerData->LevelDisplay) != bought.end();
}

bool StageOfferRules::EnoughLevelToShow() {
    // Stage 1 gives false; stage 2 is the first to give true.
    return DataManager::PlayerData && DataManager::PlayerData->LevelDisplay > 1;
}

bool StageOfferRules::TryToShow() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers || !layers->IsTopLayer(LayerType::MainMenuLayer)) return false;
    if (!Product()) return false;
    if (!IsUnlockShop()) return false;
    // Product does not look at purchases, so a bought stage still has one and must be ruled out
    // here.
    if (IsPurchaseCurrentStage()) return false;
    if (ShowInSection) return false;
    layers->ShowPopupStageOfferMainmenu();
    return true;
}

bool StageOfferRules::IsStageOfferCategory(IAPCategory category) {
    // Relies on the order of the enumerators: a category declared between these two would count as
    // a stage offer too.
    return category >= IAPCategory::StageOffer && category <= IAPCategory::StageOffer12;
}

void StageOfferRules::OnPurchaseSuccess(IAPProduct product) {
    if (!IsStageOfferCategory(product.Category)) return;
    if (!DataManager::PlayerData) {
        engine::Log::Error(
            "StageOfferRules: the stage offer {} was granted without a save record; no stage "
            "is recorded",
            product.ProductID);
        return;
    }
    PlayerData& record = *DataManager::PlayerData;
    // A repeated delivery on the same stage stops here, before the list, the save and the event.
    if (IsPurchaseCurrentStage()) return;
    if (!record.StagePurchaseStageOffer) record.StagePurchaseStageOffer.emplace();
    record.StagePurchaseStageOffer->push_back(record.LevelDisplay);
    engine::Log::Info("stage offer: stage {} bought ({})", record.LevelDisplay, product.ProductID);
    DataManager::SavePlayerData().Forget();
    // Emitted after the list was changed, so a listener that asks IsPurchaseCurrentStage already
    // gets true. The save was only started and may still be running.
    EventManager::Emit(EventName::PurchaseStageOffer);
}

}  // namespace game
