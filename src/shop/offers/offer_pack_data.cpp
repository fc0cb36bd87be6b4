/*
 * Combines a pack's condition with the player's level, game state, purchases and saved appearance
 * record. Both questions about showing go through AppearanceRecord, so even these const calls may
 * write a corrected timer start to the save.
 */
#include "shop/offers/offer_pack_data.h"

#include <set>

#include "config/economy/iap_category_name.h"
#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"

namespace game {
namespace {

AppearPlaceType CurrentPlace() {
    const engine::Ref<GameStateManager>& states = GameStateManager::Instance();
    return static_cast<AppearPlaceType>(states ? states->CurrentGameState : GameState::None);
}

}  // namespace

PackAppearanceData OfferPackData::AppearanceRecord() const {
    const std::string key = IAPCategoryName(iapCategory);
    const PackAppearanceData* stored = DataManager::GetPackAppearanceDataInfo(iapCategory);
    if (stored == nullptr) {
        // Stands in when there is no save data; the record is returned by value, so it outlives
        // this local.
        PackAppearanceSaveData empty;
        PackAppearanceSaveData* records = DataManager::GetPackAppearanceSaveData();
        return (records != nullptr ? *records : empty).GetPackAppearanceData(key);
    }
    const std::optional<engine::DateTime> start =
        DateTimeHelper::TryParseDefaultDateTime(stored->CooldownStartTime.value_or(""));
    if (start && *start > engine::DateTime::UtcNow()) {
        engine::Log::Warning("OfferPack {}: the timer start {} lies ahead of the clock; it starts now", key,
                             *stored->CooldownStartTime);
        DataManager::SetPackCooldownStartTime(iapCategory);
        // Read again so that the copy returned below carries the new start.
        stored = DataManager::GetPackAppearanceDataInfo(iapCategory);
    }
    return *stored;
}

bool OfferPackData::CanDisplay() const {
    // Without player data the level counts as 1. A pack without a product id counts as not bought.
    const int level = DataManager::PlayerData ? DataManager::PlayerData->LevelDisplay : 1;
    const PackAppearanceData record = AppearanceRecord();
    bool purchased = false;
    if (const std::optional<std::string> productId = GetProductId()) {
        const std::set<std::string> ids{*productId};
        purchased = DataManager::HasPurchaseAny(&ids);
    }
    // With a limit of 1 display and 1440 minutes, a pack displayed once and started 1500 minutes
    // ago fails the first two tests, so it shows only until IsIgnoredLastTime is set.
    return condition.CanAppear(level, CurrentPlace()) && !purchased &&
           (condition.CanShowAgain(record.DisplayCount) || condition.CanShowCoolDown(&record) ||
            !record.IsIgnoredLastTime);
}

std::optional<std::string> OfferPackData::GetProductId() const {
    const auto& lookUp = GameEventBus::GetIAPProductByCategory;
    if (!lookUp) return std::nullopt;
    const std::optional<IAPProduct> product = lookUp(iapCategory);
    if (!product) return std::nullopt;
    return product->ProductID;
}

bool OfferPackData::IsShowLastTime() const {
    const PackAppearanceData record = AppearanceRecord();
    // An empty start counts as a limit still running, so a pack whose timer has not begun is not
    // on its last chance.
    return !record.IsIgnoredLastTime && !condition.CanShowCoolDown(&record);
}

}  // namespace game
