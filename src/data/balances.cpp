/*
 * Changes the balances and booster stock in the player record held by DataManager and tells the
 * rest of the game about it. A change runs in a fixed order: the record first, then hooks and
 * analytics, then the changed event if requested, and last the save if requested. Whoever is told
 * can therefore already read the new amount. ChangeGold and ResetStageGold both end in
 * ChangeResource, so gold follows the same path as the other resources.
 */
#include "data/balances.h"

#include "analytics_sdk/tallybin_manager.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "engine/platform/player_prefs.h"
#include "events/carnival/carnival_runtime.h"

namespace game {

void Balances::NotifyBalanceChanged(ResourceTypes type) {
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
            // Eggs are announced by name through EventManager, while the other balances here have
            // their own event on GameEventBus; a listener has to subscribe in the right place.
            EventManager::Emit(EventName::EggChange);
            break;
        case ResourceTypes::Food:
            GameEventBus::OnFoodChange.Invoke();
            break;
        default:
            break;
    }
}

int Balances::GetResourceAmount(ResourceTypes resourceType, int resId) {
    if (!DataManager::PlayerData || !DataManager::PlayerData->GameResources) return 0;
    return DataManager::PlayerData->GameResources->GetResource(resourceType, resId);
}

void Balances::ChangeResource(ResourceTypes resourceType, int amount, ActiveEvent activeEvent, IsSave isSave,
                              int resId) {
    if (!DataManager::PlayerData) return;
    if (!DataManager::PlayerData->GameResources) DataManager::PlayerData->GameResources.emplace();
    DataManager::PlayerData->GameResources->ChangeResource(resourceType, amount, resId);
    if (const auto& tell = DataManagerLinks::Get().ResourceBalanceChanged)
        tell(resourceType, GetResourceAmount(resourceType));
    // Only spending counts towards the carnival task, and it is reported as a positive number: an
    // amount of -30 reports 30.
    if (amount < 0 && resourceType == ResourceTypes::Gem)
        CarnivalRuntime::Report(CarnivalTaskType::SpendGems, -amount);
    if (activeEvent == ActiveEvent::Yes) NotifyBalanceChanged(resourceType);
    if (resourceType == ResourceTypes::Gold) {
        engine::Ref<TallybinManager> sdk = TallybinManager::Instance();
        // The SDK gets the new total, not the difference, so the balance is read again after the
        // change.
        if (sdk && sdk->IsInitialized()) sdk->SetBalanceCoin(GetResourceAmount(ResourceTypes::Gold));
    }
    // The save is started but not awaited, so returning from here does not mean the record has
    // been stored.
    if (isSave == IsSave::Yes) DataManager::SavePlayerData().Forget();
}

void Balances::ChangeGold(int amount, ActiveEvent activeEvent, IsSave isSave) {
    ChangeResource(ResourceTypes::Gold, amount, activeEvent, isSave, 0);
}

void Balances::ResetStageGold(ActiveEvent activeEvent, IsSave isSave) {
    int balance = GetResourceAmount(ResourceTypes::Gold);
    // Spending exactly what is there brings the balance to zero: 250 becomes a change of -250.
    // With nothing to take, no event is raised and no save begins.
    if (balance > 0) ChangeGold(-balance, activeEvent, isSave);
}

void Balances::ChangeBooster(RewardType type, int amount, ActiveEvent activeEvent, IsSave isSave) {
    if (!DataManager::PlayerData) return;
    if (!DataManager::PlayerData->BoosterData) DataManager::PlayerData->BoosterData.emplace();
    if (type == RewardType::SampleBooster) {
        // Added in 64 bits so that the sum cannot overflow before it is clamped. A stock of 3
        // changed by -5 gives -2 and is stored as 0; a sum above INT32_MAX is stored as INT32_MAX.
        int64_t stock = static_cast<int64_t>(DataManager::PlayerData->BoosterData->SampleBooster) + amount;
        DataManager::PlayerData->BoosterData->SampleBooster =
            static_cast<int32_t>(std::clamp<int64_t>(stock, 0, INT32_MAX));
    }
    // Reached for other booster types as well: their stock is untouched, but the event and the
    // save below still follow the flags.
    UpdateTallybinBoosterBalance(type);
    if (activeEvent == ActiveEvent::Yes) GameEventBus::OnBoosterDataChanged.Invoke(type);
    if (isSave == IsSave::Yes) DataManager::SavePlayerData().Forget();
}

// Sends the current stock rather than the change, so it must be called after the stock is updated.
void Balances::UpdateTallybinBoosterBalance(RewardType type) {
    engine::Ref<TallybinManager> sdk = TallybinManager::Instance();
    if (!sdk || !DataManager::PlayerData || !DataManager::PlayerData->BoosterData ||
        type != RewardType::SampleBooster)
        return;
    sdk->SetBalanceBooster("sample", DataManager::PlayerData->BoosterData->SampleBooster);
}

void Balances::NotifyPetDataChanged() {
    // The mark is set before the events go out. All three events are raised because the caller
    // does not say which balance changed.
    engine::PlayerPrefs::SetInt(DataManager::PendingServerSaveKey, 1);
    GameEventBus::OnGemChange.Invoke();
    EventManager::Emit(EventName::EggChange);
    GameEventBus::OnFoodChange.Invoke();
}

}  // namespace game
