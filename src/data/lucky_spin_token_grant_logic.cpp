/*
 * Adds lucky spin tokens to the player's record. The base Grant runs the shared steps and leaves
 * two to its subclasses: Add picks the counter and NotifyChanged picks the event. The counter
 * changes at once, but the events wait in the context until the save.
 */
#include "data/lucky_spin_token_grant_logic.h"

#include <algorithm>
#include <limits>

#include "core/game_event_bus.h"
#include "data/data_manager.h"

namespace game {

void LuckySpinTokenGrantLogicBase::Grant(const RewardItem& item, RewardGrantContext& context) {
    // Amounts of zero or less stop here, so SafeAdd needs only an upper cap.
    if (item.Quantity <= 0 || !DataManager::PlayerData) return;
    Nested<LuckySpinSaveData>& record = DataManager::PlayerData->LuckySpinData;
    if (!record) record.emplace();
    Add(*record, item.Quantity);
    // The logic lives as long as the registry that made it.
    context.DeferUntilSaved(engine::Action::Closure([this] { NotifyChanged(); }));
    context.DeferUntilSaved(engine::Action::Closure([] { GameEventBus::OnLuckySpinDataChanged.Invoke(); }));
}

int32_t SpinTokenGrantLogic::SafeAdd(int32_t value, int32_t amount) {
    // Summed in 64 bits because 2147483640 + 10 would overflow int32_t; the result 2147483650 is
    // then capped to 2147483647.
    const int64_t sum = static_cast<int64_t>(value) + amount;
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

void SpinTokenGrantLogic::Add(LuckySpinSaveData& record, int32_t amount) const {
    record.TokenAmount = SafeAdd(record.TokenAmount, amount);
}

void SpinTokenGrantLogic::NotifyChanged() const {
    GameEventBus::OnLuckySpinTokenChanged.Invoke();
}

void EquipmentTokenGrantLogic::Add(LuckySpinSaveData& record, int32_t amount) const {
    record.EquipmentTokenAmount = SpinTokenGrantLogic::SafeAdd(record.EquipmentTokenAmount, amount);
}

void EquipmentTokenGrantLogic::NotifyChanged() const {
    // Pet tokens raise this same event, so the reward type tells listeners which count changed.
    GameEventBus::OnLuckySpinExchangeTokenChanged.Invoke(RewardType::EquipmentToken);
}

void PetTokenGrantLogic::Add(LuckySpinSaveData& record, int32_t amount) const {
    record.PetTokenAmount = SpinTokenGrantLogic::SafeAdd(record.PetTokenAmount, amount);
}

void PetTokenGrantLogic::NotifyChanged() const {
    GameEventBus::OnLuckySpinExchangeTokenChanged.Invoke(RewardType::PetToken);
}

}  // namespace game
