#include "data/lucky_spin_token_grant_logic.h"

#include <algorithm>
#include <limits>

#include "data/data_manager.h"
#include "events/lucky_spin/lucky_spin_runtime.h"

namespace game {

void LuckySpinTokenGrantLogicBase::Grant(const RewardItem& item, RewardGrantContext& context) {
    if (!DataManager::PlayerData) return;
    Nested<LuckySpinSaveData>& record = DataManager::PlayerData->LuckySpinData;
    if (!record) record.emplace();
    int32_t& balance = TokenBalance(*record);
    const int64_t tokens = static_cast<int64_t>(balance) + item.Quantity;
    balance = static_cast<int32_t>(std::clamp<int64_t>(tokens, 0, std::numeric_limits<int32_t>::max()));
    context.DeferUntilSaved(
        engine::Action::Closure([token = type] { LuckySpinRuntime::OnTokenAmountChanged.Invoke(token); }));
}

int32_t& SpinTokenGrantLogic::TokenBalance(LuckySpinSaveData& record) const {
    return record.TokenAmount;
}

int32_t& EquipmentTokenGrantLogic::TokenBalance(LuckySpinSaveData& record) const {
    return record.EquipmentTokenAmount;
}

int32_t& PetTokenGrantLogic::TokenBalance(LuckySpinSaveData& record) const {
    return record.PetTokenAmount;
}

}  // namespace game
