/*
 * Changes the player's resource and booster balances and passes the new values on to game
 * listeners, analytics and the carnival tasks. Gold changes funnel through ChangeResource, which
 * updates the record first, then reports, and saves last if asked. Callers choose with two flags
 * whether listeners are told and whether a save is started; the analytics reports do not depend on
 * those flags.
 */
#include "analytics_sdk/tallybin_manager.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "events/carnival/carnival_runtime.h"
#include "services/analytics_service_manager.h"

namespace game {
namespace {

// Eggs are announced through EventManager, the other listed types through GameEventBus. A type
// without a case here changes without any balance event.
void RaiseBalanceChanged(ResourceTypes type) {
    switch (type) {
        case ResourceTypes::Gold:
            GameEventBus::OnGoldChange.Invoke();
            break;
        case ResourceTypes::Gem:
            GameEventBus::OnGemChange.Invoke();
            break;
        case ResourceTypes::Ruby:
            GameEventBus::OnRubyChange.Invoke();
            break;
        case ResourceTypes::Diamond:
            GameEventBus::OnDiamondChange.Invoke();
            break;
        case ResourceTypes::Egg:
            EventManager::Emit(EventName::EggChange);
            break;
        case ResourceTypes::Food:
            GameEventBus::OnFoodChange.Invoke();
            break;
        default:
            break;
    }
}

}  // namespace

// A missing record or resource store reads as 0, the same as an empty balance.
int DataManager::GetResourceAmount(ResourceTypes resourceType, int resId) {
    if (!PlayerData || !PlayerData->GameResources) return 0;
    return PlayerData->GameResources->GetResource(resourceType, resId);
}

// Does nothing without a player record, but creates the resource store on first use. The balance
// is changed before any report, so analytics and listeners that read it back get the new amount.
void DataManager::ChangeResource(ResourceTypes resourceType, int amount, bool activeEvent, bool isSave,
                                 int resId) {
    if (!PlayerData) return;
    if (!PlayerData->GameResources) PlayerData->GameResources.emplace();
    PlayerData->GameResources->ChangeResource(resourceType, amount, resId);
    AnalyticsServiceManager::UpdateResourceBalanceUserProperty(resourceType, GetResourceAmount(resourceType));
    // Spending arrives as a negative amount and is reported as a positive one: a change of -30
    // gems counts as 30 spent. Gains do not reach the task.
    if (amount < 0 && resourceType == ResourceTypes::Gem)
        CarnivalRuntime::Report(CarnivalTaskType::SpendGems, -amount);
    if (activeEvent) RaiseBalanceChanged(resourceType);
    if (resourceType == ResourceTypes::Gold) {
        engine::Ref<TallybinManager> sdk = TallybinManager::Instance();
        if (sdk && sdk->IsInitialized()) sdk->SetBalanceCoin(GetResourceAmount(ResourceTypes::Gold));
    }
    // The save is started and not awaited, so its failure does not reach the caller.
    if (isSave) SavePlayerData().Forget();
}

void DataManager::ChangeGold(int amount, bool activeEvent, bool isSave) {
    ChangeResource(ResourceTypes::Gold, amount, activeEvent, isSave, 0);
}

// A balance of 250 becomes ChangeGold(-250), so the reset takes the same reporting path as
// ordinary spending. At zero or below nothing happens: no event and no save.
void DataManager::ResetStageGold(bool activeEvent, bool isSave) {
    int balance = GetResourceAmount(ResourceTypes::Gold);
    if (balance > 0) ChangeGold(-balance, activeEvent, isSave);
}

void DataManager::ChangeBooster(RewardType type, int amount, bool activeEvent, bool isSave) {
    if (!PlayerData) return;
    if (!PlayerData->BoosterData) PlayerData->BoosterData.emplace();
    if (type == RewardType::SampleBooster) {
        // Adding in 64 bits keeps the sum from overflowing before it is clamped. A stock of 5 with
        // an amount of -8 gives -3 and is stored as 0; a sum above INT32_MAX is stored as
        // INT32_MAX.
        int64_t stock = static_cast<int64_t>(PlayerData->BoosterData->SampleBooster) + amount;
        PlayerData->BoosterData->SampleBooster =
            static_cast<int32_t>(std::clamp<int64_t>(stock, 0, INT32_MAX));
    }
    UpdateTallybinBoosterBalance(type);
    if (activeEvent) GameEventBus::OnBoosterDataChanged.Invoke(type);
    if (isSave) SavePlayerData().Forget();
}

void DataManager::UpdateTallybinBoosterBalance(RewardType type) {
    engine::Ref<TallybinManager> sdk = TallybinManager::Instance();
    if (!sdk || !PlayerData || !PlayerData->BoosterData || type != RewardType::SampleBooster) return;
    sdk->SetBalanceBooster("sample", PlayerData->BoosterData->SampleBooster);
}

// Changes no balance itself. It sets the pending-save flag and raises the gem, egg and food events
// so that their listeners refresh.
void DataManager::NotifyPetDataChanged() {
    engine::PlayerPrefs::SetInt(PendingServerSaveKey, 1);
    GameEventBus::OnGemChange.Invoke();
    EventManager::Emit(EventName::EggChange);
    GameEventBus::OnFoodChange.Invoke();
}

}  // namespace game
