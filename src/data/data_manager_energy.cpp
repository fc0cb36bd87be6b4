/*
 * Changes the record's energy within its limits and tells displays, analytics and listeners about
 * it. Two caps apply: the hard cap bounds what can be stored, the recovery cap only how far
 * ValidateHeartRecover refills. Changes to the balance are written and reported first and saved
 * last, when the caller asks for a save.
 */
#include <algorithm>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "core/time/energy_system_rules.h"
#include "data/data_manager.h"
#include "data/event_payloads.h"
#include "offers/energy/heart_system.h"
#include "services/analytics_service_manager.h"

namespace game {
namespace {

int HardCap() {
    engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    return hearts ? hearts->EnergyHardCap() : HeartSystem::kDefaultHardCap;
}

int RecoveryCap(const PlayerData& record) {
    engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    return hearts ? hearts->RecoveryCap() : std::max(1, record.MaxHeart);
}

}  // namespace

void DataManager::ChangeHeart(int heartAmount, bool isSave) {
    if (!PlayerData) return;
    int before = PlayerData->CurrentHeart;
    int after = EnergySystemRules::ClampStoredEnergy(before, heartAmount, HardCap());
    PlayerData->CurrentHeart = after;
    AnalyticsServiceManager::UpdateEnergyBalanceUserProperty(after);
    NotifyHeartDataChanged();
    // Reports what really left the balance, not what was asked: a balance that went from 3 to 0
    // emits 3 and 0, whatever heartAmount was.
    if (before - after > 0)
        EventManager::EmitData(EventName::DeductEnergy, DeductEnergyEvent{before - after, after});
    if (isSave) SavePlayerData().Forget();
}

void DataManager::AddEnergy(int amount, bool isSave, bool activeEvent) {
    if (amount <= 0 || !PlayerData) return;
    int before = PlayerData->CurrentHeart;
    int after = EnergySystemRules::ClampStoredEnergy(before, amount, HardCap());
    PlayerData->CurrentHeart = after;
    AnalyticsServiceManager::UpdateEnergyBalanceUserProperty(after);
    // Without activeEvent the displays and the receive action stay silent, but analytics and the
    // save still run.
    if (activeEvent) {
        NotifyHeartDataChanged();
        if (after - before > 0 && HeartSystem::OnEnergyReceivedAction)
            HeartSystem::OnEnergyReceivedAction(after - before);
    }
    if (isSave) SavePlayerData().Forget();
}

void DataManager::ClampEnergyToStorageCap(bool isSave) {
    if (!PlayerData) return;
    // std::clamp needs an upper bound no lower than its lower one, hence the floor of 0 on the
    // cap.
    int clamped = std::clamp(PlayerData->CurrentHeart, 0, std::max(0, HardCap()));
    if (clamped == PlayerData->CurrentHeart) return;
    PlayerData->CurrentHeart = clamped;
    AnalyticsServiceManager::UpdateEnergyBalanceUserProperty(clamped);
    NotifyHeartDataChanged();
    if (isSave) SavePlayerData().Forget();
}

void DataManager::ValidateHeartRecover(int heartRecover, bool isSave) {
    if (heartRecover <= 0 || !PlayerData) return;
    // With a cap of 30 and 28 stored, a recovery of 5 adds 2. Energy already above the cap, say
    // 40, gives room 0 and is not cut back.
    int room = std::max(0, RecoveryCap(*PlayerData) - PlayerData->CurrentHeart);
    int recovered = std::min(heartRecover, room);
    if (recovered > 0) ChangeHeart(recovered, isSave);
}

void DataManager::ValidateMaxHeart(int maxHeart) {
    if (!PlayerData) return;
    // Only raises the maximum: 20 against a stored 30 keeps 30.
    PlayerData->MaxHeart = std::max(PlayerData->MaxHeart, std::max(1, maxHeart));
}

void DataManager::NotifyHeartDataChanged() {
    try {
        GameEventBus::OnHeartDataChange.Invoke();
    } catch (...) {
        // A failing display must not undo the energy change.
    }
}

}  // namespace game
