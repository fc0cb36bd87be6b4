/*
 * Changes the current player's stored energy and tells others about it. Each change to
 * CurrentHeart is written to the record first, then reported through the links and the event bus,
 * and saved last if asked, so listeners read the new balance. The caps come from links that may be
 * unset, with fallbacks for that case.
 */
#include "data/energy_balance.h"

#include <algorithm>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "core/time/energy_system_rules.h"
#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "data/event_payloads.h"

namespace game {
namespace {

int HardCap() {
    const auto& cap = DataManagerLinks::Get().EnergyHardCap;
    return cap ? cap() : EnergySystemRules::DefaultEnergyHardCap;
}

int RecoveryCap(const PlayerData& record) {
    const auto& cap = DataManagerLinks::Get().EnergyRecoveryCap;
    // The fallback is at least 1, even when the record's MaxHeart is 0 or negative.
    return cap ? cap(record) : std::max(1, record.MaxHeart);
}

void TellEnergyBalance(int balance) {
    if (const auto& tell = DataManagerLinks::Get().EnergyBalanceChanged) tell(balance);
}

}  // namespace

void EnergyBalance::ChangeHeart(int heartAmount, IsSave isSave) {
    if (!DataManager::PlayerData) return;
    int before = DataManager::PlayerData->CurrentHeart;
    int after = EnergySystemRules::ClampStoredEnergy(before, heartAmount, HardCap());
    DataManager::PlayerData->CurrentHeart = after;
    TellEnergyBalance(after);
    NotifyHeartDataChanged();
    // Only a net loss is emitted, measured after clamping: going from 10 to 7 sends an amount of 3
    // and a balance of 7.
    if (before - after > 0)
        EventManager::EmitData(EventName::DeductEnergy, DeductEnergyEvent{before - after, after});
    if (isSave == IsSave::Yes) DataManager::SavePlayerData().Forget();
}

void EnergyBalance::AddEnergy(int amount, IsSave isSave, ActiveEvent activeEvent) {
    if (amount <= 0 || !DataManager::PlayerData) return;
    int before = DataManager::PlayerData->CurrentHeart;
    int after = EnergySystemRules::ClampStoredEnergy(before, amount, HardCap());
    DataManager::PlayerData->CurrentHeart = after;
    TellEnergyBalance(after);
    if (activeEvent == ActiveEvent::Yes) {
        NotifyHeartDataChanged();
        const auto& received = DataManagerLinks::Get().EnergyReceived;
        // Reports what was really added: if 10 are granted and the cap leaves room for 4, the
        // listener gets 4.
        if (after - before > 0 && received) received(after - before);
    }
    if (isSave == IsSave::Yes) DataManager::SavePlayerData().Forget();
}

void EnergyBalance::ClampEnergyToStorageCap(IsSave isSave) {
    if (!DataManager::PlayerData) return;
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
    // bounds.
    int clamped = std::clamp(DataManager::PlayerData->CurrentHeart, 0, std::max(0, HardCap()));
    if (clamped == DataManager::PlayerData->CurrentHeart) return;
    DataManager::PlayerData->CurrentHeart = clamped;
    TellEnergyBalance(clamped);
    NotifyHeartDataChanged();
    if (isSave == IsSave::Yes) DataManager::SavePlayerData().Forget();
}

void EnergyBalance::ValidateHeartRecover(int heartRecover, IsSave isSave) {
    if (heartRecover <= 0 || !DataManager::PlayerData) return;
    // Energy above the recovery cap gives no room but is not cut back. With a cap of 30,
    // recovering 5 at 28 adds 2, and at 45 adds nothing.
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
