#include "data/energy_balance.h"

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

void EnergyBalance::ChangeHeart(int heartAmount, IsSave isSave) {
    if (!DataManager::PlayerData) return;
    int before = DataManager::PlayerData->CurrentHeart;
    int after = EnergySystemRules::ClampStoredEnergy(before, heartAmount, HardCap());
    DataManager::PlayerData->CurrentHeart = after;
    AnalyticsServiceManager::UpdateEnergyBalanceUserProperty(after);
    NotifyHeartDataChanged();
    if (before - after > 0)
        EventManager::EmitData(EventName::DeductEnergy, DeductEnergyEvent{before - after, after});
    if (isSave == IsSave::Yes) DataManager::SavePlayerData().Forget();
}

void EnergyBalance::AddEnergy(int amount, IsSave isSave, ActiveEvent activeEvent) {
    if (amount <= 0 || !DataManager::PlayerData) return;
    int before = DataManager::PlayerData->CurrentHeart;
    int after = EnergySystemRules::ClampStoredEnergy(before, amount, HardCap());
    DataManager::PlayerData->CurrentHeart = after;
    AnalyticsServiceManager::UpdateEnergyBalanceUserProperty(after);
    if (activeEvent == ActiveEvent::Yes) {
        NotifyHeartDataChanged();
        if (after - before > 0 && HeartSystem::OnEnergyReceivedAction)
            HeartSystem::OnEnergyReceivedAction(after - before);
    }
    if (isSave == IsSave::Yes) DataManager::SavePlayerData().Forget();
}

void EnergyBalance::ClampEnergyToStorageCap(IsSave isSave) {
    if (!DataManager::PlayerData) return;
    int clamped = std::clamp(DataManager::PlayerData->CurrentHeart, 0, std::max(0, HardCap()));
    if (clamped == DataManager::PlayerData->CurrentHeart) return;
    DataManager::PlayerData->CurrentHeart = clamped;
    AnalyticsServiceManager::UpdateEnergyBalanceUserProperty(clamped);
    NotifyHeartDataChanged();
    if (isSave == IsSave::Yes) DataManager::SavePlayerData().Forget();
}

void EnergyBalance::ValidateHeartRecover(int heartRecover, IsSave isSave) {
    if (heartRecover <= 0 || !DataManager::PlayerData) return;
    int room = std::max(0, RecoveryCap(*DataManager::PlayerData) - DataManager::PlayerData->CurrentHeart);
    int recovered = std::min(heartRecover, room);
    if (recovered > 0) ChangeHeart(recovered, isSave);
}

void EnergyBalance::ValidateMaxHeart(int maxHeart) {
    if (!DataManager::PlayerData) return;
    DataManager::PlayerData->MaxHeart = std::max(DataManager::PlayerData->MaxHeart, std::max(1, maxHeart));
}

void EnergyBalance::NotifyHeartDataChanged() {
    // The bus contains and logs a failing listener, so a display cannot undo the energy change.
    GameEventBus::OnHeartDataChange.Invoke();
}

}  // namespace game
