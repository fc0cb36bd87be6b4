#include "progression/end_game/end_game_reward_converter.h"

#include <algorithm>
#include <cmath>

#include "data/reward_grant_factory.h"
#include "hero/combat_stats.h"
#include "offers/reward_convert_service.h"

namespace game {

namespace {

// The collected amount's own stat bonus: the gold multiplier for gold, none for the other currencies.
float EndGameConvertStatMultiplier(ResourceTypes type, const CombatStats* stats) {
    if (type != ResourceTypes::Gold || stats == nullptr) return 1.0f;
    return 1.0f + stats->GoldMul();
}

}  // namespace

const std::shared_ptr<CurrencyEndGameConverter>& CurrencyEndGameConverter::Instance() {
    static const auto instance = std::make_shared<CurrencyEndGameConverter>();
    return instance;
}

void CurrencyEndGameConverter::Convert(const EndGameConvertInput& input, RewardList& results) {
    for (EndGameRewardPlan::ResourceLine& line : input.Resources) {
        std::shared_ptr<CurrencyGrantLogicBase> currency;
        if (!RewardGrantFactory::TryGetCurrency(line.ResourceType, currency)) continue;
        const float statMul = EndGameConvertStatMultiplier(line.ResourceType, input.CombatStats);
        const float runMul = std::max(input.RunRewardMultiplier, 1.0f);
        const float base = std::floor(input.ClaimMultiplier * (static_cast<float>(line.Collected) /
                                                               std::max(statMul, 0.0001f) / runMul) +
                                      0.001f);
        const RewardItem baseReward{currency->type, 0, static_cast<int32_t>(std::max(base, 0.0f)),
                                    RarityType::Common};
        RewardConvertService::Convert(&baseReward, &results);
        if (line.ResourceType == ResourceTypes::Gold) line.Amount = 0;
        line.Amount = std::max(line.Amount, 0);
    }
}

}  // namespace game
