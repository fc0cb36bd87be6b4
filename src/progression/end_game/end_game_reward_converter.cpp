/*
 * Works out a conversion base for each resource line from its collected total and lets the
 * currency's grant logic turn it into rewards appended to the results. Lines whose currency the
 * factory does not know stay untouched.
 */
#include "progression/end_game/end_game_reward_converter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/reward_grant_factory.h"

namespace game {

const std::shared_ptr<CurrencyEndGameConverter>& CurrencyEndGameConverter::Instance() {
    static const auto instance = std::make_shared<CurrencyEndGameConverter>();
    return instance;
}

void CurrencyEndGameConverter::Convert(const EndGameConvertInput& input, RewardList& results) {
    for (EndGameRewardPlan::ResourceLine& line : input.Resources) {
        std::shared_ptr<CurrencyGrantLogicBase> currency;
        if (!RewardGrantFactory::TryGetCurrency(line.ResourceType, currency)) continue;
        const float statMul = currency->GetStatMultiplier(input.CombatStats);
        const float runMul = std::max(input.RunRewardMultiplier, 1.0f);
        // With 300 collected, statMul 1.5, runMul 2 and a claim multiplier of 2, 300 / 1.5 / 2 * 2
        // gives 200. The 0.001 keeps a product that lands just under a whole number from losing a
        // unit to floor.
        const float base = std::floor(input.ClaimMultiplier * (static_cast<float>(line.Collected) /
                                                               std::max(statMul, 0.0001f) / runMul) +
                                      0.001f);
        const auto baseReward = std::make_shared<RewardItem>(
            RewardItem{currency->type, 0, static_cast<int32_t>(std::max(base, 0.0f)), RarityType::Common});
        currency->ConvertAtEndGame(line.Amount, baseReward, statMul, results);
        line.Amount = std::max(line.Amount, 0);
    }
}

}  // namespace game
